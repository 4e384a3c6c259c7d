// The main of every test program. Asked for one test by name, as CTest asks, or for the list of tests,
// it runs in this process. Otherwise it runs each selected test in a process of its own and reports as
// the test framework would: the tests share singletons, the design size, the logs and table callbacks,
// and what one test leaves behind must not decide another's verdict. Each verdict is read from the
// results that the test process writes, and a process that writes none has failed.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The options that this main applies itself, and so keeps from the test processes.
bool decidedHere(const std::string& argument) {
  const size_t start = argument.find_first_not_of("-/");
  if (start == 0 || start == std::string::npos) return false;
  const std::string name = argument.substr(start, argument.find('=') - start);
  for (const char* own :
       {"gtest_filter", "gtest_repeat", "gtest_output", "gtest_shuffle", "gtest_random_seed"})
    if (name == own) return true;
  return false;
}

// A filter without wildcards, alternatives or exclusions matches one test at most.
bool namesOneTest(const std::string& filter) {
  return !filter.empty() && filter.find_first_of("*?:-") == std::string::npos;
}

std::string fullName(const testing::TestInfo& test) {
  return std::string(test.test_suite_name()) + "." + test.name();
}

// The framework applies the filter, the disabled prefix and the shards when it lists the tests, and
// leaves its choice on each test. The list itself goes nowhere.
std::vector<std::string> selectedTests() {
  const std::string output = GTEST_FLAG_GET(output);
  GTEST_FLAG_SET(output, "");
  GTEST_FLAG_SET(list_tests, true);
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int nothing = open("/dev/null", O_WRONLY);
  dup2(nothing, STDOUT_FILENO);
  close(nothing);
  [[maybe_unused]] const int listed = RUN_ALL_TESTS();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  GTEST_FLAG_SET(list_tests, false);
  GTEST_FLAG_SET(output, output);

  std::vector<std::string> names;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int suite = 0; suite < all.total_test_suite_count(); ++suite)
    for (int test = 0; test < all.GetTestSuite(suite)->total_test_count(); ++test)
      if (all.GetTestSuite(suite)->GetTestInfo(test)->should_run())
        names.push_back(fullName(*all.GetTestSuite(suite)->GetTestInfo(test)));
  return names;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

struct Outcome {
  std::string name;
  bool passed = false;
  bool skipped = false;
  std::string why;     // of a failure that the test process could not report itself
  std::string report;  // what the test process wrote between the start and the end of its test
  std::string xml;     // its results
  long long milliseconds = 0;
};

// Where the text at `at` goes on after a colour code, if one stands there.
size_t pastColour(const std::string& output, size_t at) {
  if (output.compare(at, 2, "\033[") != 0) return at;
  const size_t colour = output.find('m', at);
  return colour == std::string::npos ? colour : colour + 1;
}

// Whether the line that starts at `line` is one of the framework's own for the test, such as
// "[ RUN      ] A.B", with or without its colour.
bool marks(const std::string& output, size_t line, const std::string& mark, const std::string& test) {
  line = pastColour(output, line);
  if (line == std::string::npos || output.compare(line, mark.size(), mark) != 0) return false;
  const size_t name = pastColour(output, line + mark.size());
  if (name == std::string::npos || output.compare(name, test.size(), test) != 0) return false;
  const size_t after = name + test.size();
  return after == output.size() || output[after] == ' ' || output[after] == '\n';
}

// The lines that the test itself wrote: those after the process's "[ RUN      ]" line, up to its
// verdict, or to the end when it died first. What it printed that looks like another verdict is its own.
std::string testReport(const std::string& output, const std::string& test) {
  size_t start = std::string::npos;
  for (size_t line = 0, next = 0; line < output.size(); line = next) {
    next = std::min(output.find('\n', line), output.size() - 1) + 1;
    if (start == std::string::npos) {
      if (marks(output, line, "[ RUN      ] ", test)) start = next;
      continue;
    }
    for (const char* verdict : {"[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] "})
      if (marks(output, line, verdict, test)) return output.substr(start, line - start);
  }
  return start == std::string::npos ? output : output.substr(start);
}

// The value of an attribute of the element that starts at `tag`, or none when it has no such
// attribute.
std::optional<std::string> attribute(const std::string& xml, size_t tag, const std::string& name) {
  const size_t end = xml.find('>', tag);
  const size_t found = xml.find(" " + name + "=\"", tag);
  if (found == std::string::npos || found > end) return std::nullopt;
  const size_t value = found + name.size() + 3;
  return xml.substr(value, xml.find('"', value) - value);
}

// What a test process's results say of its one test; none when they are not whole or do not hold it.
enum class Verdict { Passed, Skipped, Failed };

std::optional<Verdict> verdictIn(const std::string& xml, const std::string& test) {
  // Results cut short say nothing, however much of them was written.
  if (xml.find("</testsuites>") == std::string::npos) return std::nullopt;
  const size_t all = xml.find("<testsuites ");
  const std::string suite = escaped(test.substr(0, test.find('.')));
  const std::string name = escaped(test.substr(test.find('.') + 1));
  size_t found = xml.find("<testcase name=\"" + name + "\"");
  while (found != std::string::npos && attribute(xml, found, "classname") != suite)
    found = xml.find("<testcase name=\"" + name + "\"", found + 1);
  if (all == std::string::npos || found == std::string::npos) return std::nullopt;
  // The failures of the whole process count: those of a suite's set-up or of an environment too.
  if (attribute(xml, all, "failures") != "0") return Verdict::Failed;
  return attribute(xml, found, "result") == "skipped" ? Verdict::Skipped : Verdict::Passed;
}

class Runner {
 public:
  // The test processes leave their results in the folder, one at a time.
  Runner(std::vector<std::string> arguments, std::string resultsFolder)
      : arguments_(std::move(arguments)), resultsFolder_(std::move(resultsFolder)) {}

  Outcome run(const std::string& test) {
    Outcome outcome;
    outcome.name = test;
    std::vector<std::string> arguments = arguments_;
    arguments.push_back("--gtest_filter=" + test);
    const std::string xml = resultsFolder_ + "/test.xml";
    arguments.push_back("--gtest_output=xml:" + xml);

    std::string outputPath = std::filesystem::temp_directory_path() / "pelmora-test-XXXXXX";
    const int output = mkstemp(outputPath.data());
    if (output < 0) {
      outcome.why = "no file for its output: " + std::string(std::strerror(errno));
      return outcome;
    }
    const auto start = std::chrono::steady_clock::now();
    const int status = spawn(arguments, output);
    outcome.milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    close(output);
    const std::string written = readFile(outputPath);
    unlink(outputPath.c_str());
    outcome.xml = readFile(xml);
    unlink(xml.c_str());

    // The verdict is the one in the results, which the colours of the printed output do not touch,
    // and only a process that ended well gives one.
    const std::optional<Verdict> verdict = verdictIn(outcome.xml, test);
    const bool endedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.passed = endedWell && verdict && verdict != Verdict::Failed;
    outcome.skipped = outcome.passed && verdict == Verdict::Skipped;
    // A process that fails after its test passed, a sanitizer's report at exit say, is shown whole.
    const bool failedAfter = WIFEXITED(status) && !endedWell && verdict != Verdict::Failed;
    outcome.report = failedAfter ? written : testReport(written, test);
    if (status < 0)
      outcome.why = "could not be started";
    else if (WIFSIGNALED(status))
      outcome.why =
          "died of signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    else if (failedAfter)
      outcome.why = "ended with status " + std::to_string(WEXITSTATUS(status));
    else if (!verdict)
      outcome.why = "ended without its results";
    return outcome;
  }

 private:
  // The exit status of this program run with the arguments, its output going to the file; -1 when it
  // cannot be started.
  static int spawn(const std::vector<std::string>& arguments, int output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = -1;
    if (failure != 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
  }

  std::vector<std::string> arguments_;
  std::string resultsFolder_;
};

// The test suite elements of one process's results, or, when the process failed in a way that they
// do not tell, one that records its failure.
std::string suiteElements(const Outcome& outcome) {
  const size_t first = outcome.xml.find("<testsuite ");
  const size_t last = outcome.xml.rfind("</testsuite>");
  if (outcome.why.empty() && first != std::string::npos && last != std::string::npos && first < last)
    return "  " + outcome.xml.substr(first, last + std::strlen("</testsuite>") - first) + "\n";
  const std::string suite = escaped(outcome.name.substr(0, outcome.name.find('.')));
  const std::string test = escaped(outcome.name.substr(outcome.name.find('.') + 1));
  const std::string why = escaped(outcome.why.empty() ? "left no results" : outcome.why);
  return "  <testsuite name=\"" + suite + "\" tests=\"1\" failures=\"1\" disabled=\"0\" errors=\"0\">\n" +
         "    <testcase name=\"" + test + "\" classname=\"" + suite + "\">\n" + "      <failure message=\"" +
         why + "\" type=\"\"/>\n    </testcase>\n  </testsuite>\n";
}

void writeXml(const std::string& path, const std::vector<Outcome>& outcomes, long long milliseconds) {
  const auto failures =
      std::count_if(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return !o.passed; });
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  std::ofstream file(path);
  file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"" << outcomes.size()
       << "\" failures=\"" << failures << "\" disabled=\"0\" errors=\"0\" time=\"" << milliseconds / 1000.0
       << "\" name=\"AllTests\">\n";
  for (const Outcome& outcome : outcomes) file << suiteElements(outcome);
  file << "</testsuites>\n";
}

// Where the results go, as the framework reads "xml", "xml:file" and "xml:folder/".
std::string xmlPath(const std::string& option, const std::string& program) {
  if (option == "xml") return "test_detail.xml";
  const std::string path = option.substr(std::strlen("xml:"));
  if (path.empty() || path.back() != '/') return path;
  return path + program.substr(program.rfind('/') + 1) + ".xml";
}

const char* plural(size_t count) { return count == 1 ? " test" : " tests"; }

// One pass over the tests; false when any failed.
bool runAll(Runner& runner, const std::vector<std::string>& tests, const std::string& xml) {
  std::vector<Outcome> outcomes;
  const auto start = std::chrono::steady_clock::now();
  std::printf("[==========] Running %zu%s, each in a process of its own.\n", tests.size(),
              plural(tests.size()));
  for (const std::string& test : tests) {
    std::printf("[ RUN      ] %s\n", test.c_str());
    std::fflush(stdout);
    outcomes.push_back(runner.run(test));
    const Outcome& outcome = outcomes.back();
    std::fputs(outcome.report.c_str(), stdout);
    if (!outcome.why.empty()) std::printf("The test process %s.\n", outcome.why.c_str());
    const char* verdict = outcome.skipped ? "[  SKIPPED ]" : outcome.passed ? "[       OK ]" : "[  FAILED  ]";
    std::printf("%s %s (%lld ms)\n", verdict, test.c_str(), outcome.milliseconds);
    if (!outcome.passed && GTEST_FLAG_GET(fail_fast)) break;
  }
  const long long milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();

  std::vector<std::string> failed, skipped;
  for (const Outcome& outcome : outcomes) {
    if (!outcome.passed) failed.push_back(outcome.name);
    if (outcome.skipped) skipped.push_back(outcome.name);
  }
  const size_t passed = outcomes.size() - failed.size() - skipped.size();
  std::printf("[==========] %zu%s ran. (%lld ms total)\n", outcomes.size(), plural(outcomes.size()),
              milliseconds);
  std::printf("[  PASSED  ] %zu%s.\n", passed, plural(passed));
  if (!skipped.empty())
    std::printf("[  SKIPPED ] %zu%s, listed below:\n", skipped.size(), plural(skipped.size()));
  for (const std::string& name : skipped) std::printf("[  SKIPPED ] %s\n", name.c_str());
  if (!failed.empty())
    std::printf("[  FAILED  ] %zu%s, listed below:\n", failed.size(), plural(failed.size()));
  for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
  if (!failed.empty())
    std::printf("\n%2zu FAILED %s\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
  std::fflush(stdout);
  if (!xml.empty()) writeXml(xml, outcomes, milliseconds);
  return failed.empty();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> given(argv, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests) || namesOneTest(GTEST_FLAG_GET(filter))) return RUN_ALL_TESTS();

  const std::string output = GTEST_FLAG_GET(output);
  const bool xml = output == "xml" || output.rfind("xml:", 0) == 0;
  if (!output.empty() && !xml) std::printf("Note: only XML results are gathered from the test processes.\n");
  std::vector<std::string> tests = selectedTests();

  // The test processes run one test each, once, whole, and report to this one.
  for (const char* variable : {"GTEST_REPEAT", "GTEST_OUTPUT", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"})
    unsetenv(variable);
  std::vector<std::string> arguments;
  std::copy_if(given.begin(), given.end(), std::back_inserter(arguments),
               [](const std::string& argument) { return !decidedHere(argument); });
  std::string folder = std::filesystem::temp_directory_path() / "pelmora-tests-XXXXXX";
  if (!mkdtemp(folder.data())) {
    std::printf("No folder for the tests' results: %s\n", std::strerror(errno));
    return 1;
  }
  Runner runner(arguments, folder);

  if (GTEST_FLAG_GET(filter) != "*")
    std::printf("Note: Google Test filter = %s\n", GTEST_FLAG_GET(filter).c_str());
  const unsigned seed =
      GTEST_FLAG_GET(random_seed) ? GTEST_FLAG_GET(random_seed) : std::random_device()() % 99999 + 1;
  if (GTEST_FLAG_GET(shuffle)) std::printf("Note: Randomizing tests' orders with a seed of %u .\n", seed);
  std::mt19937 shuffle(seed);
  const int repeat = GTEST_FLAG_GET(repeat);
  bool passed = true;
  for (int round = 1; repeat < 0 || round <= repeat; ++round) {
    if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", round);
    if (GTEST_FLAG_GET(shuffle)) std::shuffle(tests.begin(), tests.end(), shuffle);
    passed = runAll(runner, tests, xml ? xmlPath(output, given[0]) : "") && passed;
    if (!passed && GTEST_FLAG_GET(fail_fast)) break;
  }
  rmdir(folder.c_str());
  return passed ? 0 : 1;
}
