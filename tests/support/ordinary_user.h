#pragma once
// What an ordinary user is refused (a file it may not read, a folder it may not write), tested whoever
// runs the tests: root reads and writes whatever the permissions say, so a test run as root runs such a
// case in a child process that has given root up for the user and group 65534 (nobody), with no
// supplementary groups. Run by any other user, the child runs as that user.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The user the child runs as: 65534 under root, else the test's own.
uid_t OrdinaryUser();

// Gives `folder` and everything in it to that user, as a test's own files are its user's when it is
// not root, so that a child running as it may reach, read and change them as the test set them up.
// The folders above it must be open to others, as the temporary folder is.
void HandOverToTheOrdinaryUser(const std::filesystem::path& folder);

// What `work` returns, run as the ordinary user in a child process of this test, once the child has
// been seen to reach `folder`; none, with the test failed and why, where it could not be run or did not
// end within `seconds`. For a test program without threads: a fork copies only the calling thread, and
// a lock another thread held (Qt's have threads) would never be let go in the copy. `work` sees this
// process's objects as they stand; what it changes in them, its assertions included, ends with the child.
std::optional<std::string> RunAsAnOrdinaryUser(const std::filesystem::path& folder,
                                               const std::function<std::string()>& work, int seconds = 60);

// How a program ended (the status as waitpid has it, -1 where it did not end in time or could not be
// started) and what it wrote.
struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// Runs `program` (arguments: argv, from its name on; environment: as execve takes it) as the ordinary
// user, in `folder`, once the child has been seen to reach it by its name, with `input` (4 KiB at most)
// on its standard input. The program is opened before root is given up, so that the folders above it
// (a build folder in root's home) need not be open to the user. For any test program: the child does
// only system calls until the program runs.
ProgramRun RunProgramAsAnOrdinaryUser(const std::filesystem::path& program,
                                      std::vector<std::string> arguments,
                                      std::vector<std::string> environment,
                                      const std::filesystem::path& folder, const std::string& input,
                                      int seconds = 60);

// The same with `input`, a descriptor of the test's own, on the program's standard input: the reading
// end of a pipe the test writes to from another thread while the program runs, closed on exec in this
// program so that its end reaches the program.
ProgramRun RunProgramAsAnOrdinaryUser(const std::filesystem::path& program,
                                      std::vector<std::string> arguments,
                                      std::vector<std::string> environment,
                                      const std::filesystem::path& folder, int input, int seconds = 60);

}  // namespace testsupport
