#pragma once

class RVBaseScene;

// Keys of the translation table for what the player reads when the inventory refuses a change.
extern const char* const kUnlockFailedText;
extern const char* const kExchangeFailedText;
extern const char* const kAcceleratorFailedText;

// An error toast of the key's text in the player's language on the screen. The store's own
// message is English for developers: it goes to the log, never to the player.
void showFailureText(RVBaseScene* screen, const char* key);
