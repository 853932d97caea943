/*
 * Keeps the host's plugin in a file-local pointer; the host must keep that object alive while
 * installed.
 */
#include "engine/plugin/FacebookPlugin.h"

namespace engine {
namespace plugin {

namespace {
FacebookPlugin* g_installed = nullptr;
}

void FacebookPlugin::install(FacebookPlugin* plugin) { g_installed = plugin; }

FacebookPlugin* FacebookPlugin::getInstalled() { return g_installed; }

}  // namespace plugin
}  // namespace engine
