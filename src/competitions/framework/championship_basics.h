#pragma once

#include <string_view>

/// A competition framework that knows no sport.
namespace Championship {

inline constexpr int kVersion = 3;
/// For `GetFixture`: the user's fixture of the current round.
inline constexpr int kUserMatchResult = -1;
inline constexpr int kUserTeamIndex = 0;
/// No team, or one still to be drawn. Every look-up that is out of range answers this.
inline constexpr int kTeamIdRandom = 999;

inline constexpr std::string_view kRoundFormatKey = "FixturesResults/GameRound_Number";
inline constexpr std::string_view kRoundKey = "FixturesResults/Round";
inline constexpr std::string_view kQuarterFinalKey = "FixturesResults/QuarterFinal";
inline constexpr std::string_view kSemiFinalKey = "FixturesResults/SemiFinal";
inline constexpr std::string_view kFinalKey = "FixturesResults/Final";

enum class KnockoutRoundType { QuarterFinal, SemiFinal, Final, RoundOf16, PlayOff, None };
enum class MatchSpeed { MatchSpeed1, MatchSpeed2, MatchSpeed3 };
enum class YourTeamInMatch { None, First, Second };
enum class HomeAwayStyle { Alternating, Fixed, PlayOff };

/// A competition's stage value. From `PlayRound1` up it is the round to play, counted from 1.
enum ChampionshipStatus { NoneSelected = -2, Finished, NotStarted, PlayRound1 };

}  // namespace Championship
