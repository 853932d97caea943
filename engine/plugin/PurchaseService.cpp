/*
 * Hands the host's service to the game through one unowned pointer, null until install is called.
 */
#include "engine/plugin/PurchaseService.h"

namespace engine::plugin {

namespace {
PurchaseService* installed = nullptr;
}

void PurchaseService::install(PurchaseService* service) { installed = service; }

PurchaseService* PurchaseService::getInstalled() { return installed; }

}  // namespace engine::plugin
