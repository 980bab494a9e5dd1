/*
 * Registers two component types whose hooks and operation do nothing.
 */
#include "altfront/driving/placeholders.h"

ENG_REGISTER(GamePlayManager);
ENG_REGISTER(TimeCounter);
