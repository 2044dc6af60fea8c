/*
 * Looks up ranks and hourly gains in two fixed tables, each read from the top until a row matches.
 * Both lookups therefore depend on the order of the rows. A score that matches no band, or a rank
 * past the last rate, gets a constant instead.
 */
#include "screens/leaderboard/LeaderboardRanks.h"

#include <cmath>
#include <iterator>

namespace {

// Rows must run from the highest lowestCups down; a lower one placed earlier would catch scores
// meant for the bands after it.
struct Band {
  int lowestCups;
  int rank;
};

// Read from the top: the first band the score reaches gives the rank. Some ranks belong to no band.
constexpr Band kBands[] = {
    {2500, 1},  {2250, 2},  {2000, 3},  {1850, 4},  {1725, 5},  {1625, 6},  {1525, 7},  {1450, 8},  {1375, 9},
    {1300, 10}, {1250, 11}, {1200, 12}, {1150, 13}, {1100, 14}, {1050, 15}, {1000, 20}, {970, 21},  {940, 22},
    {910, 23},  {880, 24},  {850, 25},  {830, 26},  {810, 27},  {790, 28},  {770, 29},  {750, 30},  {735, 31},
    {720, 32},  {705, 33},  {690, 34},  {675, 35},  {665, 36},  {640, 37},  {620, 38},  {600, 40},  {588, 41},
    {574, 42},  {562, 43},  {550, 45},  {549, 46},  {528, 47},  {512, 49},  {500, 50},  {493, 51},  {486, 52},
    {478, 53},  {470, 55},  {460, 58},  {450, 60},  {442, 63},  {435, 65},  {426, 67},  {418, 70},  {409, 72},
    {400, 75},  {392, 76},  {385, 77},  {378, 78},  {370, 80},  {362, 83},  {353, 86},  {344, 88},  {335, 90},
    {328, 92},  {319, 95},  {310, 97},  {300, 99},  {295, 104}, {290, 110}, {285, 116}, {280, 120}, {275, 125},
    {270, 129}, {265, 133}, {260, 138}, {255, 145}, {250, 152}, {245, 156}, {240, 160}, {235, 166}, {230, 169},
    {225, 174}, {220, 182}, {215, 187}, {210, 191}, {205, 196}, {200, 201}, {195, 207}, {190, 218}, {185, 232},
    {180, 240}, {175, 253}, {170, 258}, {165, 269}, {160, 282}, {155, 294}, {150, 303}, {145, 312}, {140, 320},
    {135, 328}, {130, 342}, {125, 350}, {120, 362}, {115, 370}, {110, 382}, {105, 388}, {100, 398}, {98, 412},
    {95, 418},  {92, 425},  {90, 442},  {88, 450},  {85, 458},  {82, 469},  {80, 481},  {78, 492},  {75, 502},
    {72, 514},  {70, 530},  {68, 537},  {65, 562},  {62, 575},  {60, 598},  {58, 614},  {55, 622},  {52, 636},
    {50, 654},  {48, 666},  {45, 682},  {42, 696},  {40, 710},  {37, 726},  {35, 745},  {32, 776},  {29, 795},
    {26, 805},  {23, 825},  {20, 863},  {17, 885},  {14, 905},  {11, 928},  {8, 953},   {5, 975},   {1, 1000},
};
// One place behind the lowest band, which ends at rank 1000.
constexpr int kNoCupsRank = 1001;
constexpr int kPlayerWithoutCupsRank = 1000;

// Rows must run from the smallest worstRank up, since the first one that is large enough wins.
struct Rate {
  int worstRank;
  int cupsPerHour;
};

// The first row whose worst rank the rival's rank does not pass gives its rate.
constexpr Rate kRates[] = {
    {1, 100},  {4, 88},  {7, 80},  {10, 75}, {15, 63}, {20, 50}, {25, 43},  {30, 38},  {35, 34},  {40, 30},  {45, 28},
    {50, 25},  {55, 24}, {65, 22}, {75, 20}, {80, 19}, {90, 17}, {100, 15}, {120, 14}, {140, 13}, {160, 12}, {180, 11},
    {220, 10}, {260, 9}, {300, 8}, {340, 7}, {380, 6}, {460, 5}, {560, 4},  {680, 3},  {800, 2},
};
constexpr int kFarBehindRate = 1;

}  // namespace

// For example, 2300 misses the band at 2500 and reaches the one at 2250, giving rank 2; 1049 falls
// just short of 1050 and gets rank 20.
int LeaderboardRanks::FromCups(int cups) {
  for (const Band& band : kBands)
    if (cups >= band.lowestCups) return band.rank;
  return kNoCupsRank;
}

// A player without cups shares rank 1000 with scores of 1 to 4, so the player is never given 1001.
int LeaderboardRanks::OfPlayer(int cups) { return cups > 0 ? FromCups(cups) : kPlayerWithoutCupsRank; }

// Rank 12 passes the rows for 1, 4, 7 and 10 and stops at 15, which gives 63 cups; rank 801 is
// past the table and gives 1.
int LeaderboardRanks::HourlyGain(int rank) {
  for (const Rate& rate : kRates)
    if (rank <= rate.worstRank) return rate.cupsPerHour;
  return kFarBehindRate;
}

// Rank 600 gains 3 an hour, so 1.5 hours make 4.5, which rounds to 4; rank 12 over 2.5 hours makes
// 157.5, which rounds to 158.
int LeaderboardRanks::GainWhileAway(int rank, float hours) {
  const float gain = static_cast<float>(HourlyGain(rank)) * hours;
  return static_cast<int>(std::nearbyint(gain));  // the default rounding takes a half to the even neighbour
}
