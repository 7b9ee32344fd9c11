// Whole small text files: reading joins lines with CR LF whatever the file used; writing
// replaces the file through a temporary beside it, so a failed write leaves the old file whole.
#include "cases/text_files.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kalvero {
namespace {

namespace fs = std::filesystem;

// Checks ReadTextFile and WriteTextFile on real files in a folder that is made before each test
// and removed after it. The raw helpers store and fetch exact bytes, so line ends can be checked
// without relying on the function under test. Counting the folder's entries after a write shows
// whether a temporary file stayed behind, after success and after failure.
class TextFiles : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("kalvero-text-files-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The read-only test takes away the owner's write permission on the folder, and without it
        // remove_all could not delete the file inside. It has to come back first.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    static void WriteRaw(const std::string& file, const std::string& bytes) {
        // Binary mode keeps the bytes as given. The unnamed stream closes at the end of the
        // statement, so the file is complete before the caller reads it.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string ReadRaw(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // The empty braces are the end-of-stream iterator. A file that cannot be opened gives an
        // empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

// LF and CR LF both end a line, and a last line without an end gets one: "a\nb\r\nc" becomes three
// CR LF lines. An empty file has no line and stays empty, while "\r\n" is one empty line and is
// kept.
TEST_F(TextFiles, reading_ends_every_line_with_cr_lf) {
    const struct {
        const char* name;
        std::string bytes, text;
    } rows[] = {
        {"cr_lf_lines", "0€\r\nsecond\r\n", "0€\r\nsecond\r\n"},
        {"lf_lines", "a\nb\n", "a\r\nb\r\n"},
        {"last_line_without_end", "a\r\nb", "a\r\nb\r\n"},
        {"mixed_ends", "a\nb\r\nc", "a\r\nb\r\nc\r\n"},
        {"one_empty_line", "\r\n", "\r\n"},
        {"empty_file", "", ""},
        {"empty_lines_kept", "a\n\nb\n", "a\r\n\r\nb\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteRaw(path("in.txt"), row.bytes);
        EXPECT_EQ(ReadTextFile(path("in.txt")), row.text);
    }
}

// A missing file and a folder give the same result as an empty file, so the returned text alone
// does not tell a caller which it was.
TEST_F(TextFiles, reading_what_cannot_be_read_gives_empty_text) {
    EXPECT_EQ(ReadTextFile(path("missing.txt")), "");
    EXPECT_EQ(ReadTextFile(folder_.string()), "");
}

TEST_F(TextFiles, writing_makes_one_line_with_cr_lf) {
    ASSERT_TRUE(WriteTextFile("3Fr", path("NSmb.txt")));
    EXPECT_EQ(ReadRaw(path("NSmb.txt")), "3Fr\r\n");
    EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left behind";
}

// The old content is the longer one, so writing over its start would leave a tail behind the six
// new bytes.
TEST_F(TextFiles, writing_replaces_a_longer_old_file_entirely) {
    WriteRaw(path("NSmb.txt"), "an old and much longer line\r\nand a second one\r\n");
    ASSERT_TRUE(WriteTextFile("0€", path("NSmb.txt")));
    EXPECT_EQ(ReadRaw(path("NSmb.txt")), "0€\r\n");
    EXPECT_EQ(ReadTextFile(path("NSmb.txt")), "0€\r\n");
}

// A new temporary file does not take over the permissions of the file it replaces, so they must be
// carried across. Owner read and write alone is narrower than the usual default, which makes a
// loss visible.
TEST_F(TextFiles, writing_keeps_the_permissions_of_the_replaced_file) {
    WriteRaw(path("NSmb.txt"), "old\r\n");
    fs::permissions(path("NSmb.txt"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteTextFile("new", path("NSmb.txt")));
    EXPECT_EQ(fs::status(path("NSmb.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// The missing folder is not created on the way, so the parent stays empty.
TEST_F(TextFiles, writing_into_a_missing_folder_fails) {
    const std::string target = (folder_ / "no-such-folder" / "NSmb.txt").string();
    EXPECT_FALSE(WriteTextFile("0€", target));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(EntriesInFolder(), 0u);
}

// The target name belongs to a folder with content. The one entry left afterwards is that folder.
TEST_F(TextFiles, writing_over_a_folder_fails_and_leaves_it_whole) {
    fs::create_directory(path("NSmb.txt"));
    WriteRaw(path("NSmb.txt") + "/inside.txt", "kept\r\n");
    EXPECT_FALSE(WriteTextFile("0€", path("NSmb.txt")));
    EXPECT_EQ(ReadRaw(path("NSmb.txt") + "/inside.txt"), "kept\r\n");
    EXPECT_EQ(EntriesInFolder(), 1u) << "the temporary file is removed after the failure";
}

TEST_F(TextFiles, writing_into_a_read_only_folder_fails_and_keeps_the_old_file) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders; this run cannot show the refusal";
    WriteRaw(path("NSmb.txt"), "2\r\n");
    // Read and execute still let the old file be found and read, but no temporary can be created
    // beside it. The file itself stays writable, so a fallback that wrote straight into it would
    // show as changed content.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteTextFile("0€", path("NSmb.txt")));
    EXPECT_EQ(ReadRaw(path("NSmb.txt")), "2\r\n");
}

}  // namespace
}  // namespace kalvero
