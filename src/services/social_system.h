#pragma once
// The social service that the boot starts. On this platform it is local: it remembers that
// it was started and logs it; nothing leaves the machine.
namespace dogpark {

class SocialSystem {
 public:
  static bool IsInitialized();
  // Without callbacks: the boot does not wait for it.
  static void Init();
};

}  // namespace dogpark
