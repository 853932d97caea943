#pragma once

#include <string>

namespace engine {
class Node;
}

// A short message over a screen that tells the player what happened ("Purchase complete") or why
// nothing did ("Purchase failed", "Watch to the end for the bonus"). It fades in, stays about two seconds in all and removes itself;
// a newer notice on the same screen takes its place.
namespace Notice {

constexpr const char* PURCHASE_FAILED = "Purchase failed";
constexpr const char* PURCHASE_CANCELLED = "Purchase cancelled";
// Followed by what the purchase gave: "Purchase complete: +5,000 chips".
constexpr const char* PURCHASE_COMPLETE = "Purchase complete";
// A rewarded video closed before its end gives nothing.
constexpr const char* WATCH_TO_THE_END = "Watch to the end for the bonus";

constexpr const char* SCENE_FILE = "cos/notice_toast.csb";
constexpr const char* NAME = "notice_toast";
constexpr float FADE_SECONDS = 0.25f;
constexpr float HOLD_SECONDS = 1.5f;

// BOTTOM suits the store, whose middle is full; the table's felt is free in the middle between
// rounds while its bottom holds the chip tray, and an offer's panel reaches down to the lobby's
// foot, so both take MIDDLE; the lobby is free between its top bar, which holds the balance, and
// the casino card (UNDER_TOP_BAR).
enum class Place { BOTTOM, MIDDLE, UNDER_TOP_BAR };

void show(engine::Node* screen, const std::string& text, Place place = Place::BOTTOM);

}  // namespace Notice
