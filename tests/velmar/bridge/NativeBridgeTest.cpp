/*
 * Checks both directions of the bridge. Outgoing calls go through NativeBridge::send, and the
 * fixture's peer records them as JSON envelopes whose text and parsed parameters are compared.
 * Incoming calls start as envelope text or a reply name given to the peer, and the tests watch
 * which registered handler runs and with what. Registrations form one ordered list behind static
 * functions, so the order of register and unregister calls decides who answers a name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmar/BridgeFixture.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using testing::ElementsAre;

namespace {

using NativeBridgeTest = BridgeFixture;

// The pointer is an identity to compare and must not be dereferenced, because an int lies behind
// it. Two different ints give two distinguishable targets.
engine::Node* fakeNode(int& storage) { return reinterpret_cast<engine::Node*>(&storage); }

TEST_F(NativeBridgeTest, AnEmptyNameSendsNothing) {
    NativeBridge::send("", Value(ValueMap{{"a", Value(1)}}));
    EXPECT_TRUE(peer.envelopes().empty());
}

TEST_F(NativeBridgeTest, WithoutParametersTheEnvelopeHoldsTheNameOnly) {
    NativeBridge::send("onPageView");
    // A whole parameter without a JSON form counts as none.
    NativeBridge::send("connect", Value(1.5f));
    ASSERT_EQ(peer.envelopes().size(), 2u);
    EXPECT_EQ(peer.envelopes()[0].text, R"({"calling_method_name":"onPageView"})");
    EXPECT_EQ(peer.envelopes()[1].text, R"({"calling_method_name":"connect"})");
}

TEST_F(NativeBridgeTest, ParametersKeepOnlyWhatJsonCarriesWhole) {
    // Null, float and unsigned char elements are dropped and the rest close up, so five elements
    // become the two-element list 1, "x".
    ValueVector list{Value(1), Value(), Value(2.5f), Value(static_cast<unsigned char>(7)), Value("x")};
    NativeBridge::send("probe", Value(ValueMap{
                                    {"int", Value(-3)},
                                    {"double", Value(2.0)},
                                    {"float", Value(2.5f)},
                                    {"unsigned", Value(4u)},
                                    {"null", Value()},
                                    {"intKeys", Value(engine::ValueMapIntKey{{1, Value(1)}})},
                                    {"flag", Value(true)},
                                    {"text", Value("t")},
                                    {"list", Value(list)},
                                    {"nested", Value(ValueMap{{"inner", Value(0.25)}})},
                                }));
    const auto& envelope = peer.last();
    ASSERT_TRUE(envelope.hasParams);
    const ValueMap& params = envelope.map();
    // Ten entries go in and four have no JSON form here: float, unsigned, null and the map with
    // integer keys. That leaves six.
    EXPECT_EQ(params.size(), 6u) << envelope.text;
    EXPECT_EQ(params.count("float") + params.count("unsigned") + params.count("null") + params.count("intKeys"), 0u);
    EXPECT_EQ(params.at("int"), Value(-3));
    EXPECT_EQ(params.at("double").getType(), Value::Type::DOUBLE);
    EXPECT_EQ(params.at("flag"), Value(true));
    EXPECT_EQ(params.at("text"), Value("t"));
    EXPECT_EQ(params.at("list"), Value(ValueVector{Value(1), Value("x")}));
    EXPECT_EQ(params.at("nested"), Value(ValueMap{{"inner", Value(0.25)}}));
    // A whole double is written as a real, so the Android side reads it as one.
    EXPECT_THAT(envelope.text, testing::HasSubstr(R"("double":2.0)"));
}

TEST_F(NativeBridgeTest, TextGoesOutCompactWithNonAsciiAsEscapes) {
    // The three characters take two, three and four UTF-8 bytes. The last, U+1F0A1, lies above
    // U+FFFF and needs a surrogate pair: minus 0x10000 it is 0xF0A1, whose upper bits 0x3C give
    // D83C and whose low ten bits 0xA1 give DCA1.
    NativeBridge::send("alert", Value(ValueMap{{"message", Value("Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x82\xa1")}}));
    EXPECT_EQ(peer.last().text,
              R"({"calling_method_name":"alert","calling_method_params":{"message":"Caf\u00E9 \u20AC \uD83C\uDCA1"}})");
    EXPECT_EQ(peer.last().map().at("message").asString(), "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x82\xa1");
}

TEST_F(NativeBridgeTest, ARealIsWrittenWithSeventeenSignificantDigits) {
    // 0.1 shows its rounding at the seventeenth digit, -3.0 keeps a fraction that marks it as a
    // real, and 1e20 needs none because the exponent does so.
    NativeBridge::send("probe", Value(ValueVector{Value(0.1), Value(1e20), Value(-3.0)}));
    EXPECT_EQ(peer.last().text,
              R"({"calling_method_name":"probe","calling_method_params":[0.10000000000000001,1e20,-3.0]})");
}

TEST_F(NativeBridgeTest, ReplyParametersArriveMappedToValues) {
    Value received;
    NativeBridge::registerReply("G", "answer", [&](engine::Node*, const Value& params) { received = params; });
    peer.deliver(R"({"calling_method_name":"answer","calling_method_params":)"
                 R"({"big":4294967297,"huge":5000000000,"negative":-2,"real":2.0,"yes":true,)"
                 R"("none":null,"list":["a",[1]],"text":"\u00e9"}})");
    ASSERT_EQ(received.getType(), Value::Type::MAP);
    const ValueMap& params = received.asValueMap();
    // Integers keep their low 32 bits.
    EXPECT_EQ(params.at("big"), Value(1));
    // 5000000000 minus 4294967296 is 705032704. In the same way 4294967297 is one more than 2 to
    // the power 32 and leaves 1.
    EXPECT_EQ(params.at("huge"), Value(705032704));
    EXPECT_EQ(params.at("negative"), Value(-2));
    EXPECT_EQ(params.at("real"), Value(2.0));
    EXPECT_EQ(params.at("yes"), Value(true));
    EXPECT_TRUE(params.at("none").isNull());
    EXPECT_EQ(params.at("list"), Value(ValueVector{Value("a"), Value(ValueVector{Value(1)})}));
    EXPECT_EQ(params.at("text"), Value("\xc3\xa9"));

    // The marker is not null, so a null afterwards proves that the handler ran again and was given
    // a null value for the absent parameters.
    received = Value("untouched");
    peer.deliver(R"({"calling_method_name":"answer"})");
    EXPECT_TRUE(received.isNull());
}

TEST_F(NativeBridgeTest, AReplyRunsTheFirstRegistrationOfItsNameWithItsTarget) {
    int first = 0, second = 0;
    std::vector<std::pair<std::string, engine::Node*>> calls;
    NativeBridge::registerReply(
        "A", "done", [&](engine::Node* target, const Value&) { calls.emplace_back("A", target); }, fakeNode(first));
    NativeBridge::registerReply(
        "B", "done", [&](engine::Node* target, const Value&) { calls.emplace_back("B", target); }, fakeNode(second));
    // Both groups registered this name, yet a reply carries no group: just the first match runs.
    // The name "other" matches nothing and runs nothing.
    peer.reply("done");
    peer.reply("other");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("A"), fakeNode(first)));

    // Registering again moves the registration to the end, so B now comes first.
    NativeBridge::registerReply("A", "done", [&](engine::Node*, const Value&) { calls.emplace_back("A2", nullptr); });
    peer.reply("done");
    // The list went from A, B to B, A, so the same reply now reaches B and its own target.
    EXPECT_EQ(calls.back(), std::make_pair(std::string("B"), fakeNode(second)));
}

std::vector<std::string> registrationKeys() {
    std::vector<std::string> keys;
    for (const auto& registration : NativeBridge::replies().registrations())
        keys.push_back(registration.group + "/" + registration.name);
    return keys;
}

void registerQuietly(const std::string& group, const std::string& name) {
    NativeBridge::registerReply(group, name, [](engine::Node*, const Value&) {});
}

TEST_F(NativeBridgeTest, RegisteringTwiceLeavesOneRegistrationAtTheEnd) {
    registerQuietly("ZuAdsManager", "showRewardAdComplete");
    registerQuietly("ZuAdsManager", "loadNativeSuccess");
    registerQuietly("ZuAdsManager", "showRewardAdComplete");
    EXPECT_THAT(registrationKeys(), ElementsAre("ZuAdsManager/loadNativeSuccess", "ZuAdsManager/showRewardAdComplete"));
}

TEST_F(NativeBridgeTest, ARemovalMovesTheLastRegistrationIntoTheFreedPlace) {
    for (const char* name : {"a", "b", "c", "d"}) registerQuietly("g", name);
    // Removing a from a, b, c, d puts d in the first place and gives d, b, c. Relative order is
    // therefore not kept, which can change who answers when several groups share a name.
    NativeBridge::unregisterReply("g", "a");
    NativeBridge::unregisterReply("g", "missing");
    NativeBridge::unregisterReply("other", "b");
    EXPECT_THAT(registrationKeys(), ElementsAre("g/d", "g/b", "g/c"));
}

TEST_F(NativeBridgeTest, RemovingAGroupLeavesTheOthers) {
    registerQuietly("g", "A");
    registerQuietly("h", "B");
    // The group's entries lie on both sides of h/B, so removal has to reach past an entry it
    // keeps.
    registerQuietly("g", "C");
    NativeBridge::unregisterReplyGroup("g");
    EXPECT_THAT(registrationKeys(), ElementsAre("h/B"));
}

TEST_F(NativeBridgeTest, AReplyAfterClearingRunsNothing) {
    int calls = 0;
    NativeBridge::registerReply("g", "done", [&](engine::Node*, const Value&) { ++calls; });
    NativeBridge::clearReplies();
    peer.reply("done");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(NativeBridge::replies().registrations().empty());
}

TEST_F(NativeBridgeTest, AHandlerThatUnregistersItselfRunsOnce) {
    int calls = 0;
    NativeBridge::registerReply("g", "done", [&](engine::Node*, const Value&) {
        ++calls;
        // The registration disappears while its handler is still running, so delivery must
        // tolerate a change of the list in the middle of a call.
        NativeBridge::unregisterReply("g", "done");
    });
    peer.reply("done");
    peer.reply("done");
    EXPECT_EQ(calls, 1);
}

TEST_F(NativeBridgeTest, AHandlerMayReplaceItsOwnRegistration) {
    std::vector<int> calls;
    NativeBridge::registerReply("g", "done", [&](engine::Node*, const Value&) {
        calls.push_back(1);
        // The replacement waits for the next reply: the first reply adds just 1, the second adds
        // 2.
        NativeBridge::registerReply("g", "done", [&](engine::Node*, const Value&) { calls.push_back(2); });
    });
    peer.reply("done");
    peer.reply("done");
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(NativeBridgeTest, TextThatIsNotAnEnvelopeRunsNothing) {
    int calls = 0;
    NativeBridge::registerReply("g", "done", [&](engine::Node*, const Value&) { ++calls; });

    testing::internal::CaptureStderr();
    peer.deliver(R"({"calling_method_name":"done",)");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, testing::MatchesRegex("error: on line 1: .+\n"));

    // These parse as JSON but lack a usable name: it is missing, it is a number, or the top level
    // is an array.
    for (const char* text : {R"({"calling_method_params":{}})", R"({"calling_method_name":7})", "[\"done\"]"})
        peer.deliver(text);
    EXPECT_EQ(calls, 0);
}

}  // namespace
