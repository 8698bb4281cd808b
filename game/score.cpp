/*
 * Defines the single score variable that the game code shares.
 */
#include "score.h"

std::int32_t Score = 0;
