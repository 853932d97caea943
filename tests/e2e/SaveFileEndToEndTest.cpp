#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// The save file as the real binary keeps it: a save holding nonsense gives way to its sound last
// good copy, and the files a run writes follow the umask it was started with.
namespace {

namespace fs = std::filesystem;
using e2e::E2eRun;

TEST(SaveFileEndToEndTest, ANegativeBalanceBesideASoundCopyStartsWithTheCopysBalance) {
    E2eRun run;
    run.startWithChips(5000);
    fs::copy_file(run.writable() + "com_ko_rel.xml", run.writable() + "com_ko_rel.xml.last-good");
    run.startWithChips(-1);

    e2e::E2eOutcome launch = run.launch(
        "until layer_menu/chips_text 10\nexpect-text layer_menu/chips_text \"$ 5,000\"\nquit\n");
    ASSERT_TRUE(launch.exitedWith(0)) << launch.out << launch.err;
    EXPECT_EQ(run.saved(save_keys::CHIPS), "5000");
    EXPECT_TRUE(fs::exists(run.writable() + "com_ko_rel.xml.damaged-1"));
    EXPECT_NE(launch.err.find("holds a value out of its range (dddddddd is \"-1\")"), std::string::npos) << launch.err;
}

// A purchase writes all four of the run's own files: the save and its copy, the settings store
// (ads removed) and the sandbox store's ledger.
TEST(SaveFileEndToEndTest, ARunUnderUmask077WritesItsFilesPrivate) {
    E2eRun run;
    run.seed(4).sandbox("store=approve");
    const mode_t saved = ::umask(077);
    run.startWithChips(1000);
    e2e::E2eOutcome launch = run.launch(
        "until pageview 5\nwait 1\ntap buy_chips_btn\nwait 0.5\ntap listview/item/button\nwait 1\n"
        "expect-text chip_text $ 6,000\nquit\n");
    ::umask(saved);
    ASSERT_TRUE(launch.exitedWith(0)) << launch.out << launch.err;
    for (const char* name : {"com_ko_rel.xml", "com_ko_rel.xml.last-good", "UserDefault.xml", "sandbox_store_ledger.json"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(run.writable() + name));
        EXPECT_EQ(fs::status(run.writable() + name).permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

}  // namespace
