/*
 * Checks what happens to a routine that is stopped, or loses its component, while its own code is
 * still on the call stack. An outer routine starts a chain of links that run nested inside it, and
 * the last link stops routines of the outer one's component. The stopped code must run on to its
 * next wait, have its frame freed there and never resume. A shared log records the order of these
 * events, and each case compares it as a whole.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"

namespace {

using platform::Routine;
using platform::RoutineId;
using Log = std::vector<std::string>;

/// Writes to the log when the routine frame holding it is freed.
struct LogWhenFreed {
  Log& log;
  const char* what;
  // As a local of a coroutine, this object is destroyed both when the routine runs to its end and
  // when its frame is destroyed at a wait.
  ~LogWhenFreed() { log.push_back(what); }
};

/// An outer routine that, once resumed by the frame loop, starts a chain of routines along a
/// path of components, each link starting the next; the last link runs a stop before its first
/// wait.
class Chain : public platform::ComponentOf<Chain> {
 public:
  using Stop = void (*)(Chain& outerOwner, RoutineId outer);
  using Path = std::vector<Chain*>;

  Log* log = nullptr;
  RoutineId outer = 0;

  void StartOuter(Path path, Stop stop) { outer = StartRoutine(Outer(std::move(path), stop)); }

 private:
  Routine Outer(Path path, Stop stop) {
    // StartRoutine runs the code up to the first wait at once, before StartOuter has stored the
    // returned id. Without this wait the last link would read `outer` as 0 and have no valid id to
    // stop.
    co_await platform::NextFrame();
    LogWhenFreed freed{*log, "outer freed"};
    StartLink(this, std::move(path), stop);
    // Reached even when the chain has just stopped this routine, since a stop does not cut off
    // running code. The wait after it is where the frame is freed, so "outer resumed" must not
    // appear.
    log->push_back("outer ran on");
    co_await platform::NextFrame();
    log->push_back("outer resumed");
  }
  // The path must not be empty, as its first element is read unchecked. Each link receives the
  // path without itself, while outerOwner is passed along unchanged so that the last link can find
  // the outer routine from any component.
  static void StartLink(Chain* outerOwner, Path path, Stop stop) {
    Chain* next = path.front();
    path.erase(path.begin());
    next->StartRoutine(next->Link(outerOwner, std::move(path), stop));
  }
  Routine Link(Chain* outerOwner, Path rest, Stop stop) {
    if (rest.empty()) {
      stop(*outerOwner, outerOwner->outer);
    } else {
      StartLink(outerOwner, std::move(rest), stop);
    }
    co_await platform::NextFrame();
    log->push_back(object().name() + " resumed");
  }
};

void StopOuter(Chain& owner, RoutineId outer) {
  owner.StopRoutine(outer);
}
// Ignores the id and stops all routines of the component, which includes a link that runs on that
// same component.
void StopAll(Chain& owner, RoutineId) {
  owner.StopAllRoutines();
}

/// The outer routine runs on A; the path names the components of the links.
struct StopCase {
  std::string name;
  std::string path;
  Chain::Stop stop;
  Log expected;
};

class RoutineStopTest : public testing_support::EngineTest,
                        public testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, AStoppedRoutineUpTheChainRunsOnToItsNextWaitAndNeverResumes) {
  Log log;
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    s.CreateRoot("A").Add<Chain>();
    s.CreateRoot("B").Add<Chain>();
  });
  Chain& a = *scene.root(0).Find<Chain>();
  Chain& b = *scene.root(1).Find<Chain>();
  // The log must be set before the outer routine starts, because the routines write through this
  // pointer without checking it.
  a.log = b.log = &log;
  Chain::Path path;
  for (char name : GetParam().path) path.push_back(name == 'A' ? &a : &b);
  a.StartOuter(path, GetParam().stop);
  Frames(4);
  EXPECT_EQ(log, GetParam().expected);
  EXPECT_FALSE(a.IsRoutineRunning(a.outer));
}

// In the first case only the outer routine is stopped, so the link on A still resumes. With
// StopAll the link on A ends too and logs nothing. For path "BA" the link on B starts one on A,
// which stops everything on A: the outer routine and itself. Only B resumes.
INSTANTIATE_TEST_SUITE_P(
    Stops, RoutineStopTest,
    testing::Values(StopCase{"ByIdFromARoutineItStarted",
                             "A",
                             StopOuter,
                             {"outer ran on", "outer freed", "A resumed"}},
                    StopCase{
                        "AllFromARoutineItStarted", "A", StopAll, {"outer ran on", "outer freed"}},
                    StopCase{"AllFromARoutineOfAnotherComponent",
                             "B",
                             StopAll,
                             {"outer ran on", "outer freed", "B resumed"}},
                    StopCase{"AllFromARoutineOfItsComponentThatAnotherStarted",
                             "BA",
                             StopAll,
                             {"outer ran on", "outer freed", "B resumed"}}),
    [](const testing::TestParamInfo<StopCase>& test) { return test.param.name; });

/// Unloads every scene at once from inside a routine, which frees the routine's own component.
Routine UnloadingEverything(Log* log) {
  LogWhenFreed freed{*log, "frame freed"};
  co_await platform::NextFrame();
  // The log is reached through the parameter kept in the coroutine frame, not through the
  // component, which no longer exists after this call.
  platform::Engine::Current().scenes().UnloadAll();
  log->push_back("ran on after the unload");
  co_await platform::NextFrame();
  log->push_back("resumed");
}

using RoutineOwnerFreedTest = testing_support::EngineTest;

TEST_F(RoutineOwnerFreedTest, ARoutineWhoseComponentIsFreedWhileItRunsEndsAtItsNextWait) {
  Log log;
  platform::Scene& scene =
      LoadScene("S", [](platform::Scene& s) { s.CreateRoot("A").Add<Chain>(); });
  scene.root(0).Find<Chain>()->StartRoutine(UnloadingEverything(&log));
  Frames(3);
  // "frame freed" after the other entry shows that the frame outlived the unload until the next
  // wait; "resumed" is missing because that wait never ended.
  EXPECT_EQ(log, (Log{"ran on after the unload", "frame freed"}));
}

}  // namespace
