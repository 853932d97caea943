/*
 * Sends formatted lines through Zulog and checks the two places they reach: the recording peer, as
 * myLog calls with a level letter and a text, and the platform log. Config::SHOW_LOG gates the
 * lines, and long text is cut before it is sent.
 */
#include <gtest/gtest.h>

#include "log/Zulog.h"
#include "support/LogCapture.h"
#include "velmar/BridgeFixture.h"

using engine::Value;

namespace {

using ZulogTest = BridgeFixture;

TEST_F(ZulogTest, EachLevelSendsItsLetterAndTheFormattedText) {
    testing_support::LogCapture log;
    Zulog::d("%s=%d", "chips", 500);
    Zulog::e("e%c", '!');
    Zulog::v("v");
    Zulog::i("%.2f", 1.5);
    Zulog::w("w%%");
    const char* letters[] = {"d", "e", "v", "i", "w"};
    const char* texts[] = {"chips=500", "e!", "v", "1.50", "w%"};
    // The loop indexes five envelopes, so a wrong count has to stop the test here.
    ASSERT_EQ(peer.envelopes().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const auto& envelope = peer.envelopes()[i];
        EXPECT_EQ(envelope.name, "myLog");
        EXPECT_EQ(envelope.params, Value(engine::ValueMap{{"logType", Value(letters[i])}, {"logMessage", Value(texts[i])}}));
    }
    // The platform log takes the same lines; d and v are debug lines, off by default.
    EXPECT_EQ(log.text(), "E/Zulog: e!\nI/Zulog: 1.50\nW/Zulog: w%\n");
}

TEST_F(ZulogTest, TheLogSwitchSilencesTheLogButNotSetUp) {
    Config::SHOW_LOG = false;
    Zulog::e("lost");
    Zulog::d("lost");
    EXPECT_TRUE(peer.envelopes().empty());

    Zulog::setEnabled(false);
    // One envelope in total: the two lost lines sent nothing, while setUp went out although the
    // switch is off.
    ASSERT_EQ(peer.envelopes().size(), 1u);
    EXPECT_EQ(peer.lastParam("setUp", "isEnabled"), Value(false));
    Config::SHOW_LOG = true;
    Zulog::setEnabled(true);
    EXPECT_EQ(peer.lastParam("setUp", "isEnabled"), Value(true));
}

TEST_F(ZulogTest, ALongLineIsCutTo16384Characters) {
    std::string line(20000, 'x');
    // Index 16383 is the 16384th character, the last one kept; the y shows that the cut falls
    // right behind it.
    line[16383] = 'y';
    Zulog::i("%s", line.c_str());
    std::string sent = peer.lastParam("myLog", "logMessage").asString();
    EXPECT_EQ(sent.size(), 16384u);
    EXPECT_EQ(sent.back(), 'y');

    // Exactly the limit is not cut.
    Zulog::i("%s", line.substr(0, 16384).c_str());
    EXPECT_EQ(peer.lastParam("myLog", "logMessage").asString().size(), 16384u);
}

TEST_F(ZulogTest, ACutNeverSplitsACharacter) {
    // "é" is two bytes; placed across the limit it would leave half a character behind.
    std::string line(16383, 'x');
    // The two bytes land at indexes 16383 and 16384, so a plain cut at 16384 would keep the first
    // alone. The whole character is dropped, leaving 16383 bytes.
    line += "\xc3\xa9 and more";
    Zulog::w("%s", line.c_str());
    EXPECT_EQ(peer.lastParam("myLog", "logMessage").asString(), std::string(16383, 'x'));
}

}  // namespace
