/*
 * Keeps sign-in state, achievement progress and leaderboard scores for one device, using the
 * settings store instead of a remote service. Game names are turned into service ids through the
 * `achievements` and `leaderboards` mappings, and those ids form the setting keys. State changes
 * and progress are announced as events. The overlay pages read the same stored values back, join
 * them with titles and regulars from the content, and reach the host through the dispatcher.
 */
#include "backend/community/local_service.h"

#include <fmt/format.h>

#include "backend/content/content.h"
#include "backend/content/content_node.h"
#include "backend/core/text.h"
#include "backend/core/token.h"

namespace Backend {

namespace {

constexpr int32_t kComplete = 100;
constexpr std::string_view kSignedOutKey = "socialSignedOut";
constexpr auto kService = Api::ServiceType::Local;

}  // namespace

LocalServiceContent LocalServiceContent::Read(const ContentNode& node) {
    LocalServiceContent content{node["playerName"].Text("Player")};
    for (const ContentNode& title : node["titles"].Children())
        content.titles[title.Key()] = title.Text();
    for (const ContentNode& person : node["regulars"].Children()) {
        // A regular needs an id and a name, while `scores` may hold no children. Its keys must be
        // service ids, because `Standings` looks scores up by `serviceId`.
        Regular& regular = content.regulars.emplace_back(person.Required("id").Text(),
                                                         person.Required("name").Text());
        for (const ContentNode& score : person["scores"].Children())
            regular.scores[score.Key()] = score.Count();
    }
    return content;
}

// An automatic sign-in is dropped after an explicit `SignOut`, which sets the signed-out key. A
// sign-in by the user clears that key, so later automatic ones work again.
void LocalService::SignIn(bool userInitiated) {
    if (_state != State::NotAuthenticated ||
        (!userInitiated && _context.settings.Number(kSignedOutKey)))
        return;
    if (userInitiated) _context.settings.Set(kSignedOutKey, 0);
    Become(State::Authenticating);
    _context.dispatcher.Later([this] {
        // The state is tested again because `SignOut` may run before this callback, and its result
        // must stand.
        if (_state == State::Authenticating) Become(State::Authenticated);
    });
}

void LocalService::SignOut() {
    _context.settings.Set(kSignedOutKey, 1);
    Become(State::NotAuthenticated);
}

void LocalService::Become(State state) {
    // `std::exchange` stores the new state before the event is raised, and setting the same state
    // twice raises nothing.
    if (std::exchange(_state, state) != state)
        _context.events.Raise(EventID::Social_OnSocialServiceAuthChange, kService, state);
}

int32_t LocalService::Progress(const std::string& achievement) const {
    const Mapping* mapping = WithId(achievements, achievement);
    return mapping ? Saturated(_context.settings.Number("achievement " + mapping->serviceId)) : 0;
}

// Progress is kept while signed out too: most achievements cannot be earned a second time.
void LocalService::Advance(const std::string& achievement, int32_t percent) {
    const Mapping* mapping = WithId(achievements, achievement);
    // The cap comes before the comparison so that completion is reported once. With 40 stored, 250
    // becomes 100 and raises both events; a second 250 also becomes 100, is not above the stored
    // 100, and returns.
    percent = std::min(percent, kComplete);
    if (!mapping || percent <= Progress(achievement)) return;
    _context.settings.Set("achievement " + mapping->serviceId, percent);
    _context.events.Raise(EventID::Social_OnAchievementProgress, kService, LendUtf8(achievement),
                          percent);
    if (percent == kComplete)
        _context.events.Raise(EventID::Social_OnAchievementComplete, kService,
                              LendUtf8(achievement));
}

void LocalService::Submit(const std::string& leaderboard, int32_t score, int64_t context) {
    const Mapping* mapping = WithId(leaderboards, leaderboard);
    if (!mapping || score <= _context.settings.Number("score " + mapping->serviceId)) return;
    // The score and its context describe one play, so both are written in a single transaction.
    _context.local.Transaction([&] {
        _context.settings.Set("score " + mapping->serviceId, score);
        _context.settings.Set("scoreContext " + mapping->serviceId, context);
    });
}

std::vector<LocalService::Standing> LocalService::Standings(const std::string& leaderboard) const {
    const Mapping* mapping = WithId(leaderboards, leaderboard);
    if (!mapping) return {};
    const LocalServiceContent& content = _context.content.localService;
    const std::string& id = mapping->serviceId;

    std::vector<Standing> standings;
    // A best of zero counts as no entry, so the player is then left out of the table.
    if (const int32_t best = Saturated(_context.settings.Number("score " + id))) {
        standings.push_back(
            {0, best, _context.settings.Number("scoreContext " + id), content.playerName, true});
    }
    for (const auto& regular : content.regulars) {
        if (regular.scores.contains(id))
            standings.push_back({0, regular.scores.at(id), 0, regular.name});
    }
    // Higher scores come first, then the player ahead of regulars with the same score, then names
    // in ascending order. The swapped `a` and `b` give the descending parts.
    std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
        return std::tie(b.score, b.isPlayer, a.name) < std::tie(a.score, a.isPlayer, b.name);
    });
    // Equal scores don't share a rank: a player and a regular both on 500 get 1 and 2.
    for (int32_t rank = 0; Standing & standing : standings) standing.rank = ++rank;
    return standings;
}

void LocalService::ShowAchievements() {
    Rows rows;
    for (const Mapping& mapping : achievements)
        rows.emplace_back(TitleOf(mapping.serviceId), fmt::format("{}%", Progress(mapping.id)));
    Show(TitleOf("Achievements"), std::move(rows));
}

void LocalService::ShowLeaderboards(const std::string& only) {
    Rows rows;
    for (const Mapping& mapping : leaderboards) {
        if (!only.empty() && mapping.id != only) continue;
        rows.emplace_back(TitleOf(mapping.serviceId), "");
        for (const Standing& standing : Standings(mapping.id))
            rows.emplace_back(fmt::format("{}. {}", standing.rank, standing.name),
                              std::to_string(standing.score));
    }
    Show(TitleOf("Leaderboards"), std::move(rows));
}

std::string LocalService::TitleOf(const std::string& id) const {
    const auto& titles = _context.content.localService.titles;
    // An id without a title is shown as it is.
    return titles.contains(id) ? titles.at(id) : id;
}

void LocalService::Show(const std::string& title, Rows rows) {
    // The task owns its copies of the title and rows because it runs after `Show` has returned.
    _context.dispatcher.Soon([&host = _context.host, title, rows = std::move(rows)] {
        std::vector<Api::Utf8> labels, values;
        for (const auto& [label, value] : rows) {
            labels.push_back(label.c_str());
            values.push_back(value.c_str());
        }
        // The page only points into the captured strings and the two local vectors, so its
        // pointers end with this task.
        const Api::OverlayPage page{title.c_str(), CountOf(rows), labels.data(), values.data()};
        if (host.overlay) host.overlay(&page);
    });
}

}  // namespace Backend
