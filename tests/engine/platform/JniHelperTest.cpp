#include <gtest/gtest.h>

#include "engine/platform/JniHelper.h"

using engine::JniHelper;
using engine::Value;
using engine::ValueVector;

namespace {

const char* const kClass = "com/example/Probe";

class JniHelperTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Some tests have already unregistered their method by now, so removing one twice must be
        // harmless.
        for (const auto& [name, signature] : _registered) JniHelper::unregisterStaticMethod(kClass, name, signature);
    }

    // Callbacks may capture the test's locals by reference: they stay registered until TearDown,
    // so nothing may call them once the test body has returned.
    void offer(const std::string& name, const std::string& signature, JniHelper::StaticMethod method) {
        JniHelper::registerStaticMethod(kClass, name, signature, std::move(method));
        _registered.emplace_back(name, signature);
    }

    std::vector<std::pair<std::string, std::string>> _registered;
};

// The return type is passed ready-made and put last, while the arguments are translated by type.
// In the last case true, 1.5f and 2.5 give Z, F and D.
TEST_F(JniHelperTest, SignaturesAreSpeltFromTheCallsTypes) {
    EXPECT_EQ(JniHelper::signature("Z", std::string("pkg")), "(Ljava/lang/String;)Z");
    EXPECT_EQ(JniHelper::signature("V", "text", 1, 2), "(Ljava/lang/String;II)V");
    EXPECT_EQ(JniHelper::signature("Ljava/lang/String;"), "()Ljava/lang/String;");
    EXPECT_EQ(JniHelper::signature("V", true, 1.5f, 2.5), "(ZFD)V");
}

TEST_F(JniHelperTest, TypedCallsReachTheMethodOfThatSignatureWithTheirArguments) {
    ValueVector seen;
    offer("installed", "(Ljava/lang/String;)Z", [&](const ValueVector& arguments) {
        seen = arguments;
        return Value(arguments[0].asString() == "com.example.other");
    });
    offer("deviceId", "()Ljava/lang/String;", [](const ValueVector&) { return Value("device-7"); });
    offer("count", "(II)I", [](const ValueVector& a) { return Value(a[0].asInt() + a[1].asInt()); });

    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kClass, "installed", "com.example.other"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Value("com.example.other"));
    // A std::string spells the same signature as the literal above, so both calls reach one
    // method.
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kClass, "installed", std::string("com.example.none")));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kClass, "deviceId"), "device-7");
    EXPECT_EQ(JniHelper::callStaticIntMethod(kClass, "count", 2, 3), 5);
}

// Lookup needs class, name and signature to match together. A failed call returns false, an empty
// string or 0 by its type, so callers cannot tell it from a method that returned that value.
TEST_F(JniHelperTest, AMethodNobodyRegisteredReadsAsNotFound) {
    offer("ready", "()Z", [](const ValueVector&) { return Value(true); });
    JniHelper::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kClass, "missing", "()Z"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/example/Other", "ready", "()Z"));
    // The same name under another signature is another method, as in JNI.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kClass, "ready", "()I"));
    // The int argument makes the signature (I)Z, which does not match the registered ()Z.
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kClass, "ready", 1));
    EXPECT_EQ(JniHelper::callStaticStringMethod(kClass, "missing"), "");
    EXPECT_EQ(JniHelper::callStaticIntMethod(kClass, "missing"), 0);

    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kClass, "ready", "()Z"));
    EXPECT_EQ(info.signature, "()Z");
    JniHelper::unregisterStaticMethod(kClass, "ready", "()Z");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kClass, "ready"));
}

// The method goes on to return after its own registration is gone, so the call may not depend on
// the stored entry until it ends. The second call finds nothing, which leaves the count at 1.
TEST_F(JniHelperTest, AMethodMayUnregisterItselfWhileItRuns) {
    int calls = 0;
    offer("once", "()V", [&](const ValueVector&) {
        ++calls;
        JniHelper::unregisterStaticMethod(kClass, "once", "()V");
        return Value();
    });
    JniHelper::callStaticVoidMethod(kClass, "once");
    JniHelper::callStaticVoidMethod(kClass, "once");
    EXPECT_EQ(calls, 1);
}

}  // namespace
