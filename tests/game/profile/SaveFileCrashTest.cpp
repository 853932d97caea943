#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "game/profile/SaveFileFixture.h"
#include "support/SaveKeys.h"

namespace {

constexpr int kFillerEntries = 200;
constexpr int kKills = 20;
constexpr int kMaxWritesBeforeKill = 5;

// What a reader finds in the save file; `whole` is false when the file does not parse as a save.
struct SaveSnapshot {
    bool whole = false;
    int balance = 0;
    int entries = 0;
};

SaveSnapshot readSnapshot(const std::string& path) {
    SaveSnapshot snapshot;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return snapshot;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::string(root->Name()) != "ko_rel") return snapshot;
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        ++snapshot.entries;
        if (std::string(entry->Name()) == save_keys::CHIPS && entry->GetText())
            snapshot.balance = std::atoi(entry->GetText());
    }
    snapshot.whole = snapshot.balance > 0;
    return snapshot;
}

// The child: reloads the profile and raises the balance by one chip per write until it is killed.
[[noreturn]] void writeBalancesForever() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    UserData* profile = UserData::share();
    profile->Load();
    for (int write = 0; write < 10'000'000; ++write) profile->setchip(profile->getChip() + 1);
    _exit(0);
}

class SaveFileCrashTest : public SaveFileTest {};

TEST_F(SaveFileCrashTest, AWriterKilledMidWriteLeavesAWholeSaveFile) {
    UserData* profile = UserData::share();
    profile->Load();
    // A profile of many casinos makes each rewrite long enough to be cut in the middle.
    for (int city = 0; city < kFillerEntries; ++city) profile->setWonWithCity("city" + std::to_string(city), city + 1);
    profile->setchip(1);
    const int expectedEntries = kFillerEntries + 1;

    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> writesBeforeKill(1, kMaxWritesBeforeKill);

    int lastBalance = 1;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeBalancesForever();

        // Waits until the child has written a few more balances, reading the file as a launch
        // would; every read along the way must find a whole save.
        int target = lastBalance + writesBeforeKill(random);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        SaveSnapshot seen = readSnapshot(_folder.saveFilePath());
        while (seen.whole && seen.balance < target && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
            seen = readSnapshot(_folder.saveFilePath());
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";
        ASSERT_TRUE(seen.whole) << "a reader saw a broken save file before kill " << kill;
        ASSERT_GE(seen.balance, target) << "the writer made no progress";

        SaveSnapshot after = readSnapshot(_folder.saveFilePath());
        ASSERT_TRUE(after.whole) << "kill " << kill << " left a broken save file";
        EXPECT_EQ(after.entries, expectedEntries);
        // The child wrote every balance from the last one upwards, one chip at a time, so any
        // value from the last one seen on is one it wrote whole.
        EXPECT_GE(after.balance, seen.balance);
        lastBalance = after.balance;
    }

    // The next start removes what the killed writes left in the folder.
    SaveXml::destroyInstance();
    ASSERT_NE(SaveXml::getInstance(), nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(_folder.path())) {
        EXPECT_NE(entry.path().filename().string().rfind(".com_ko_rel.xml", 0), 0u)
            << "left behind: " << entry.path().filename();
    }
}

}  // namespace
