/*
 * Checks that text files are written below DataTracking with the right bytes, that names cannot
 * lead out of it, and that a refused or broken write leaves the earlier file whole. Save() makes
 * the call under test; ReadFile() and Everything() then show the contents and the complete list of
 * paths, so a leftover temporary file would be noticed. The failure tests lower the process's file
 * size limit to interrupt a write.
 */
#include "pellmoor/tracking/WriteTextToFile.h"
#include "harness/GameTest.h"

#include <csignal>
#include <set>
#include <sys/resource.h>

namespace pellmoor
{

namespace fs = std::filesystem;
using namespace std::string_literals;

class WriteTextToFileTest : public GameTest
{
protected:
    WriteTextToFileTest() { Start(); }

    static bool Save(const FString& folder, const FString& name, const FString& text = u"new", bool overwrite = true)
    {
        return UWriteTextToFile::SaveStringTextToFile(folder, name, text, overwrite);
    }

    // Files and folders.
    std::set<std::string> Everything() const
    {
        std::set<std::string> paths;
        for (const fs::path& path : fs::recursive_directory_iterator(Path()))
            paths.insert(path.lexically_relative(Path()));
        return paths;
    }

    // Changes only the soft limit, because a process may raise that again up to the hard one. A
    // write past it raises SIGXFSZ, and fails instead of ending the process only where that signal
    // is ignored or handled.
    static void LimitFileSize(rlim_t bytes)
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

TEST_F(WriteTextToFileTest, ChoosesTheEncodingAfreshAndAddsNothing)
{
    // Text up to 0x7F is written as single bytes. Anything above switches the whole file to
    // UTF-16, low byte first, after the mark FF FE: U+1F426 becomes D83D DC26 and so 3D D8 26 DC.
    // A lone surrogate is kept, and empty text gives an empty file without a mark.
    const std::pair<FString, std::string> cases[] = {
        {u"line\n\x7F"s + u'\0', "line\n\x7F"s + '\0'},
        {u"a\x80", "\xFF\xFE\x61\0\x80\0"s},
        {u"\U0001F426", "\xFF\xFE\x3D\xD8\x26\xDC"},
        {FString(1, 0xDC01), "\xFF\xFE\x01\xDC"},
        {u"", ""},
    };
    for (const auto& [text, bytes] : cases)
    {
        EXPECT_TRUE(Save(u"Logs", u"File.txt", text));
        EXPECT_EQ(ReadFile("DataTracking/Logs/File.txt"), bytes);
    }
}

TEST_F(WriteTextToFileTest, EveryAllowedNameLandsBelowTheFolder)
{
    // A leading slash does not make a path absolute, a backslash separates folders, and dots are
    // refused only as a whole "..". 255 bytes is the usual limit for one name.
    const std::tuple<FString, FString, std::string> cases[] = {
        {u"", u"Top", "Top"},
        {u"A/B\\C", u"D\\File", "A/B/C/D/File"},
        {u"/etc", u"/File", "etc/File"},
        {u"a..b/...", u"..c", "a..b/.../..c"},
        {u"M\u00f6we", u"\U0001F426", "M\xC3\xB6we/\xF0\x9F\x90\xA6"},
        {u".", FString(255, u'x'), std::string(255, 'x')},
    };
    for (const auto& [folder, name, path] : cases)
    {
        EXPECT_TRUE(Save(folder, name, u"new", false)) << path;
        EXPECT_EQ(ReadFile("DataTracking/" + path), "new") << path;
    }
}

TEST_F(WriteTextToFileTest, ANameThatCouldLeaveTheFolderCreatesNothing)
{
    // Even "a/..", which would stay inside, is refused. The s suffix keeps the zero in the last
    // name, where a plain literal would end.
    for (const FString& name : {u".."s, u"../x"s, u"a/../../x"s, u"a\\..\\x"s, u"a/.."s, u"a\0b"s})
    {
        EXPECT_FALSE(Save(name, u"File"));
        EXPECT_FALSE(Save(u"Folder", name));
    }
    // Not even DataTracking exists, so names are checked before any folder is made.
    EXPECT_THAT(Everything(), IsEmpty());
}

TEST_F(WriteTextToFileTest, ARefusedWriteLeavesEverythingAsItWas)
{
    WriteFile("DataTracking/Folder/File", "old");
    WriteFile("DataTracking/ReadOnly", "old");
    fs::permissions(Path("DataTracking/ReadOnly"), fs::perms::owner_read);
    const auto before = Everything();

    EXPECT_FALSE(Save(u"Folder", u"File", u"new", false));
    for (const bool overwrite : {false, true})
    {
        // A file without write permission, a folder, an empty name, a file used as a folder, and a
        // name one character too long: permission to overwrite helps none of them.
        for (const FString& name : {u"ReadOnly"s, u"Folder"s, u""s, u"Folder/File/Below"s, FString(256, u'x')})
            EXPECT_FALSE(Save(u"", name, u"new", overwrite)) << ToUtf8(name);
    }
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(ReadFile("DataTracking/Folder/File"), "old");
    EXPECT_EQ(ReadFile("DataTracking/ReadOnly"), "old");

    fs::remove_all(Path("DataTracking"));
    WriteFile("DataTracking", "a file in the folder's place");
    EXPECT_FALSE(Save(u"", u"File"));
}

TEST_F(WriteTextToFileTest, AFileWhosePathIsTooLongToExamineIsNotOverwritten)
{
    FString folder;
    // Ends between 3850 and 3949 characters. With "/DataTracking/" the folder stays below Linux's
    // limit of 4096, but another 255 for the name pass it.
    while (Path().native().size() + folder.size() < 3850)
        folder += FString(99, u'x') + u'/';
    EXPECT_TRUE(Save(folder, FString(255, u'x')));
    // Whether the file exists cannot be found out by its path, and the answer must then be no.
    EXPECT_FALSE(Save(folder, FString(255, u'x'), u"new", false));
}

TEST_F(WriteTextToFileTest, AWriteThatFailsHalfwayKeepsTheEarlierFile)
{
    WriteFile("DataTracking/File", "old");
    LimitFileSize(1000);
    const bool saved = Save(u"", u"File", FString(5000, u'x'));
    // Lifted before any expectation, since the limit holds for every file the process writes.
    LimitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile("DataTracking/File"), "old");
    EXPECT_THAT(Everything(), ElementsAre("DataTracking", "DataTracking/File"));
}

TEST_F(WriteTextToFileTest, AProcessKilledHalfwayKeepsTheEarlierFile)
{
    WriteFile("DataTracking/File", "old");
    const auto dieWhileWriting = [] {
        // SIGKILL cannot be caught, so no cleanup runs after it. The handler and the limit stay in
        // the child process that EXPECT_EXIT starts.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        LimitFileSize(1000);
        Save(u"", u"File", FString(5000, u'x'));
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    // Only the earlier file is checked here, because a killed process cannot remove what it had
    // begun.
    EXPECT_EQ(ReadFile("DataTracking/File"), "old");
}

} // namespace pellmoor
