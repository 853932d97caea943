/*
 * Copies the packaged resources into a folder of the run's own, replaces one file there with text
 * that breaks off halfway, and launches the game on that copy over a saved balance. The exit
 * status, the error output and the save file left behind then show how far the start got.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "E2eRun.h"
#include "support/SaveKeys.h"

// Packaged resources damaged on disk, through the real binary: the start stops with exit status 2
// naming the file and the reason, before any screen could take a stake.
namespace {

namespace fs = std::filesystem;
using e2e::E2eRun;

TEST(DamagedResourcesTest, ADamagedCatalogueOrSceneFileStopsTheStartAndNoStakeIsTaken) {
    struct Case {
        const char* file;
        const char* text;
        const char* size;
        const char* message;
    };
    const Case cases[] = {
        {"data/card_data.xml", "<cards><card image=\"card_2_heart.png\" value=\"2\"/>", "1280x720",
         "blackjack: data/card_data.xml: it does not parse"},
        {"cos_ipad/world_game.csb", "{\"version\":1,\"root\":{\"type\":", "1024x768",
         "blackjack: cos_ipad/world_game.csb: it does not parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        E2eRun run;
        const std::string resources = run.folder() + "resources";
        fs::copy(BLACKJACK_RESOURCES, resources, fs::copy_options::recursive);
        std::ofstream(resources + "/" + c.file, std::ios::binary | std::ios::trunc) << c.text;
        run.flags({"--resources", resources, "--table", "0", "--size", c.size});
        run.startWithChips(5000);

        // If the start went through, these taps would put a chip down and deal, which is what the
        // two save checks below would notice.
        e2e::E2eOutcome launch = run.launch(
            "until chips_node/chip_100 5\ntap chips_node/chip_100\ntap deal_btn\nwait 2\nquit\n");
        EXPECT_TRUE(launch.exitedWith(2)) << launch.status << launch.err;
        EXPECT_NE(launch.err.find(c.message), std::string::npos) << launch.err;
        EXPECT_EQ(run.saved(save_keys::CHIPS), "5000");
        // saved() gives an empty string for an absent entry, so this holds when no stake was
        // written.
        EXPECT_EQ(run.saved(save_keys::TABLE_STAKE), "");
    }
}

}  // namespace
