/*
 * Builds both concrete listeners through createAutoreleased; their private constructors keep
 * outside code from constructing one directly.
 */
#include "engine/core/EventListener.h"

#include "engine/base/Create.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return createAutoreleased<EventListenerTouchOneByOne>(); }

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

}  // namespace engine
