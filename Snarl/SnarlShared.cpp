/*
 * Defines the shared globals; leaving the game clears bPlayerReady but keeps levelCount.
 */
#include "SnarlShared.h"

namespace SnarlShared
{
int bPlayerReady = 0;
int levelCount = 1;

void OnLeaveGame()
{
    bPlayerReady = 0;
}
} // namespace SnarlShared
