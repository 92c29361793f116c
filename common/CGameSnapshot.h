#pragma once

// The state of a game that can be taken and put back.
struct CGameSnapshot
{
    int gameNumber;
    int currentPlayer;
    int difficulty;
    int score;
    // The status counter, one less while the current player has not won.
    int counter;
    int spare1;
    // Clock seconds x 256.
    int clock;
    int meterPercent;
    int spare2;
    int spare3;
};
