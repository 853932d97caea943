/*
 * Keeps the registered methods in one map keyed by class, method name and signature together, so
 * overloads that differ only in signature are separate entries; the header's typed calls look them
 * up through getStaticMethodInfo.
 */
#include "engine/platform/JniHelper.h"

#include <map>
#include <tuple>

namespace engine {

namespace {

using MethodKey = std::tuple<std::string, std::string, std::string>;

std::map<MethodKey, JniHelper::StaticMethod>& registry() {
    static std::map<MethodKey, JniHelper::StaticMethod> methods;
    return methods;
}

}  // namespace

void JniHelper::registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, StaticMethod method) {
    // Registering the same three strings again replaces the earlier method.
    registry()[MethodKey{className, methodName, signature}] = std::move(method);
}

void JniHelper::unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature) {
    registry().erase(MethodKey{className, methodName, signature});
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                                    const std::string& signature) {
    auto found = registry().find(MethodKey{className, methodName, signature});
    // An entry holding an empty function also reads as not found, since calling an empty
    // std::function would throw.
    if (found == registry().end() || !found->second) return false;
    info = JniMethodInfo{className, methodName, signature, found->second};
    return true;
}

}  // namespace engine
