/*
 * Looks up a failure key in the translation table and shows its text as an error toast; a key
 * without text is reported in the log and shows no toast.
 */
#include "game/PKFailureText.h"

#include "engine/base/Log.h"
#include "framework/RVBaseScene.h"
#include "scenefile/ScnLocalizationManager.h"

const char* const kUnlockFailedText = "popup_unlock_failed";
const char* const kExchangeFailedText = "popup_exchange_failed";
const char* const kAcceleratorFailedText = "game_accelerator_failed";

void showFailureText(RVBaseScene* screen, const char* key) {
    const std::string& text = scenefile::ScnLocalizationManager::sharedManager()->localizedStringForKey(key);
    ENGINE_FAIL_IF(text.empty(), , "No text for %s in the translation table", key);
    screen->showToastError(text);
}
