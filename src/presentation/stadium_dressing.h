#pragma once

namespace HockeyBase {

class Match;
class MatchGenerator;
class MatchPresenter;

/// Dresses the match's stadium for the two sides, and hands its camera and cinematics to the
/// presenter.
void DressStadium(Match& match, const MatchGenerator& settings, MatchPresenter& presenter);

}  // namespace HockeyBase
