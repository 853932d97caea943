#include "table/WorldGame.h"

#include "profile/UserData.h"

// Chips staked between rounds have already left the balance. Recording them beside it, in the
// same save, lets the next launch give them back when the game ends before the deal. The save
// does not wait for the disk: one lost to a power cut only gives the chips back.
void WorldGame::setBalanceAndStake(int chips, int stake) { UserData::share()->setchipAndTableStake(chips, stake); }
