#pragma once
// Real files, except that one kind of operation on paths containing a word fails, a given
// number of times or from then on, with the error text a real disk gives. A write can be
// cut short: it leaves the first half of the bytes behind, then fails or (a disk that lies)
// reports success. Every completed rename is recorded by file name.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings/file_ops.h"

namespace testing_support {

class FaultyFileOps : public platform::PosixFileOps {
 public:
  enum class Op { None, Write, Sync, Rename, Remove };
  enum class Cut { No, AndFail, Silently };
  struct Fault {
    Op op = Op::None;
    std::string pathHas;  // empty: every path
    int times = -1;       // -1: from now on
    Cut cut = Cut::No;
    std::string error = "No space left on device";
  };

  void Inject(Fault f) { fault_ = std::move(f); }
  void Heal() { fault_ = {}; }
  int Injected() const { return injected_; }
  std::vector<std::string> renamedTo;

  platform::FileResult Write(const std::string& p, const std::string& b) override {
    if (!Fails(Op::Write, p)) return PosixFileOps::Write(p, b);
    if (fault_.cut == Cut::No) return Failure("cannot write", p);
    platform::FileResult half = PosixFileOps::Write(p, b.substr(0, b.size() / 2));
    if (fault_.cut == Cut::Silently) return half;
    return Failure("cannot write", p);
  }
  platform::FileResult Sync(const std::string& p) override {
    return Fails(Op::Sync, p) ? Failure("cannot sync", p) : PosixFileOps::Sync(p);
  }
  platform::FileResult Rename(const std::string& from, const std::string& to) override {
    if (Fails(Op::Rename, to)) return Failure("cannot rename to", to);
    platform::FileResult r = PosixFileOps::Rename(from, to);
    if (r) renamedTo.push_back(std::filesystem::path(to).filename().string());
    return r;
  }
  platform::FileResult Remove(const std::string& p) override {
    return Fails(Op::Remove, p) ? Failure("cannot remove", p) : PosixFileOps::Remove(p);
  }

 private:
  bool Fails(Op op, const std::string& path) {
    if (op != fault_.op || fault_.times == 0) return false;
    if (!fault_.pathHas.empty() && path.find(fault_.pathHas) == std::string::npos) return false;
    if (fault_.times > 0) --fault_.times;
    ++injected_;
    return true;
  }
  platform::FileResult Failure(const char* what, const std::string& path) const {
    return platform::FileResult::Fail(std::string(what) + " " + path + ": " + fault_.error);
  }

  Fault fault_;
  int injected_ = 0;
};

}  // namespace testing_support
