// The content generator is deterministic: two runs give byte-identical trees, and they equal what
// the build generated into Resources/, with nothing stale left there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Relative path → bytes of every file below `root`.
std::map<std::string, std::string> treeOf(const fs::path& root) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps line-ending translation from altering the bytes compared.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // generic_string() writes forward slashes, so keys have the same form as the paths joined
        // by hand in the test. Directories are skipped, so an empty one leaves no trace in the
        // map.
        tree[fs::relative(entry.path(), root).generic_string()] = bytes.str();
    }
    return tree;
}

class ReproducibleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        _first = testing_support::makeTempFolder();
        _second = testing_support::makeTempFolder();
        ASSERT_FALSE(_first.empty());
        ASSERT_FALSE(_second.empty());
    }
    void TearDown() override {
        testing_support::removeFolder(_first);
        testing_support::removeFolder(_second);
    }

    static void generate(const std::string& folder) {
        // The quotes carry folder names with spaces through the shell. Standard output is dropped,
        // but error output still reaches the test log.
        std::string command = std::string("'") + BLACKJACK_ASSETS_TOOL + "' '" + folder + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::string _first, _second;
};

TEST_F(ReproducibleContentTest, TwoRunsGiveTheSameBytesAsTheBuildsResources) {
    generate(_first);
    generate(_second);
    std::map<std::string, std::string> first = treeOf(_first), second = treeOf(_second);
    // Two empty trees would also be equal, so a run that wrote little or nothing is stopped here.
    ASSERT_GT(first.size(), 40u);
    // Equal counts, together with finding each path of the first run in the second, mean that both
    // runs wrote the same set of files.
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(second.count(path));
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
        EXPECT_TRUE(second.at(path) == bytes) << "differs between two runs";
    }

    // Resources/ holds the same bytes, and its generated folders hold nothing else.
    fs::path resources(BLACKJACK_RESOURCES);
    for (const auto& [path, bytes] : first) {
        SCOPED_TRACE(path);
        std::ifstream in(resources / path, std::ios::binary);
        ASSERT_TRUE(in.good()) << "missing from Resources/";
        std::stringstream packaged;
        packaged << in.rdbuf();
        EXPECT_TRUE(packaged.str() == bytes) << "Resources/ differs from a fresh generation";
    }
    // The loop above finds missing or changed files; this one goes the other way and finds extra
    // ones, within these folders only.
    for (const char* folder : {"sheets", "cos/sheets", "cos_ipad/sheets", "res", "sounds", "fonts"}) {
        for (const auto& [path, bytes] : treeOf(resources / folder)) {
            // treeOf() gives paths below the folder it was passed, so the folder is put back in
            // front to match the keys of first.
            std::string relative = std::string(folder) + "/" + path;
            EXPECT_TRUE(first.count(relative)) << relative << " is in Resources/ but not generated";
        }
    }
}

}  // namespace
