/*
 * Makes a recursive copy fail partway by limiting how large files may grow, then checks that both
 * old targets, one of them in a subfolder, still hold their content. FileSizeLimit applies the
 * limit to the whole test process and lifts it at the end of its scope, after which the same copy
 * must succeed.
 */
#include "platform/shell_file_operation.h"
#include "support/scripted_services.h"
#include "support/temp_program_folder.h"

#include <QDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace tarvex;

namespace {

// Lets the files this process writes grow only to `limit` bytes while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // By default SIGXFSZ ends the process when a write crosses the limit. Ignored, it lets the
        // write fail with an error that the copy can handle.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_previous;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so the default action is not in force while the
        // low limit still applies.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would put the limit and handler back a second time, and too early.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST(ShellCopy, CopyThatFailsHalfwayLeavesTheOldFileWhole)
{
    tarvex::testing::TempProgramFolder home;
    home.writeFile(QStringLiteral("src/Quillmar.gms"), QByteArray(64 * 1024, 'n'));
    home.writeFile(QStringLiteral("src/sub/Part.gms"), QByteArray(64 * 1024, 'n'));
    home.writeFile(QStringLiteral("dest/Quillmar.gms"), "old macros");
    home.writeFile(QStringLiteral("dest/sub/Part.gms"), "old part");
    tarvex::testing::ScriptedPrompts prompts;

    shell::Result result;
    {
        // Each source has 64 KiB, so neither fits into 4096 bytes. The inner scope lifts the limit
        // before the checks and the second copy.
        const FileSizeLimit limit(4096);
        result = shell::fileOperation(prompts, shell::FO_COPY, shell::FOF_NOCONFIRMATION | shell::FOF_NOCONFIRMMKDIR,
                                      home.file(QStringLiteral("src/*.*")), home.file(QStringLiteral("dest")));
    }

    EXPECT_NE(result.code, 0);
    EXPECT_EQ(prompts.shown().size(), 1u); // the operation's own error message
    EXPECT_EQ(home.readFile(QStringLiteral("dest/Quillmar.gms")), "old macros");
    EXPECT_EQ(home.readFile(QStringLiteral("dest/sub/Part.gms")), "old part");
    EXPECT_EQ(QDir(home.file(QStringLiteral("dest"))).entryList(QDir::Files), QStringList{"Quillmar.gms"});
    EXPECT_EQ(QDir(home.file(QStringLiteral("dest/sub"))).entryList(QDir::Files), QStringList{"Part.gms"});

    // Without the limit the same copy replaces both.
    result = shell::fileOperation(prompts, shell::FO_COPY, shell::FOF_NOCONFIRMATION | shell::FOF_NOCONFIRMMKDIR,
                                  home.file(QStringLiteral("src/*.*")), home.file(QStringLiteral("dest")));
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(home.readFile(QStringLiteral("dest/Quillmar.gms")).size(), 64 * 1024);
    EXPECT_EQ(home.readFile(QStringLiteral("dest/sub/Part.gms")).size(), 64 * 1024);
}

} // namespace
