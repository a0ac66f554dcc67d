// The reminder schedule and its texts.
#include "publisher/LocalNotificationManager.hpp"

#include <array>
#include <ctime>
#include <random>
#include <vector>

#include "platform/Device.hpp"
#include "platform/LocalNotifications.hpp"
#include "platform/Log.hpp"
#include "platform/RunState.hpp"
#include "publisher/SDKManager.hpp"
#include "publisher/StaticOtherConfig.hpp"

namespace {

using Clock = VashelUtils::Clock;

// Three texts each, separated by "|||"; per pool, in the order Simplified Chinese, Traditional Chinese,
// English, Japanese, Korean.
constexpr std::array<std::array<std::string_view, 5>, 3> kPools = {{
    {"我摸鱼，我快乐！看我今天往哪儿躲！|||打工人，打工魂，打工就是人上人！|||又双叒叕被老板发现我摸鱼了，快来出出主意呀！",
     "我摸魚，我快樂！看我今天往哪兒躲！|||打工人，打工魂，打工就是人上人！|||又雙叒叕被老闆發現我摸魚了，快來出出主意呀！",
     "I keep getting beat by enemies. COME HELP!!|||Come and expand your territory|||I can't win this game without your help",
     "サボるって楽しい！今日はどこに隠れようかな？|||働く人、働く魂、働く者こそ一番えらい！|||またまた上司にサボりがバレた！知恵を貸して！",
     "땡땡이는 즐거워! 오늘은 어디로 숨어 볼까?|||일하는 사람, 일하는 영혼, 일하는 사람이 최고!|||또또또 사장님한테 땡땡이가 들켰어! 아이디어 좀 줘!"},
    {"大部分人卡在第19关，能过20关就是人才！|||快乐就是，老板怎么找都找不到我|||这游戏一般人的智商不够用了，快来帮忙！",
     "大部分人卡在第19關，能過20關就是人才！|||快樂就是，老闆怎麼找都找不到我|||這遊戲一般人的智商不夠用了，快來幫忙！",
     "For our homeland, you must defeat the enemy！|||New challenge has been unlocked.|||You are a true warrior who defeated the enemy",
     "ほとんどの人が19面で詰まる！20面をクリアできたら天才！|||幸せって、上司がどれだけ探しても見つからないこと|||このゲーム、普通の頭脳じゃ足りない！助けに来て！",
     "대부분 19스테이지에서 막혀요! 20스테이지를 깨면 천재!|||행복이란, 사장님이 아무리 찾아도 나를 못 찾는 것|||이 게임은 보통 머리로는 어림없어요! 도와주러 와요!"},
    {"前面的关卡我都过了，怎么偏偏卡在这一关！|||今天让大伙看看摸鱼的正确姿势！|||今天不想上班，去哪里溜达才好呢？",
     "前面的關卡我都過了，怎麼偏偏卡在這一關！|||今天讓大夥看看摸魚的正確姿勢！|||今天不想上班，去哪裡溜達才好呢？",
     "Help me repel the enemy, only you can do it！|||There are too many enemies, what should I do?|||New reward is ready, go online to claim it!",
     "ここまでは全部クリアしたのに、なぜかこの面で詰まった！|||今日はみんなに正しいサボり方を見せてあげる！|||今日は仕事したくない。どこをぶらぶらしようかな？",
     "앞 스테이지는 다 깼는데, 왜 하필 여기서 막혔지!|||오늘은 모두에게 제대로 된 땡땡이 자세를 보여 줄게!|||오늘은 출근하기 싫어. 어디로 놀러 가 볼까?"},
}};

// The pool column of the device's language; Chinese without a script reads as Simplified.
size_t LanguageColumn() {
    // The result indexes the inner arrays of kPools, so these numbers must follow the order of the
    // texts there. A language without its own column gets the English one, 2.
    switch (Device::systemLanguage()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return 0;
        case SystemLanguage::ChineseTraditional: return 1;
        case SystemLanguage::Japanese: return 3;
        case SystemLanguage::Korean: return 4;
        default: return 2;
    }
}

// Cuts the front piece off `text` until no separator is left: "a|||b" gives "a", drops four
// characters and leaves "b". The pieces are views into the caller's characters and own nothing.
// The separator must not be empty, or the text would never get shorter.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest after the last separator is a piece too, so the result holds at least one entry
    // even for a text without separators.
    pieces.push_back(text);
    return pieces;
}

std::tm Local(Clock::time_point time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

// The local date `days` after `day`'s date, at hour:minute:second (month and year ends roll over).
Clock::time_point DaysLater(const std::tm& day, int days, int hour, int minute, int second = 0) {
    // std::tm counts years from 1900 and months from 0, hence the two corrections. For 31 January
    // 2025 and one day, this passes 2025, 1 and 32, which comes out as 1 February.
    return VashelUtils::LocalDateTime(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday + days, hour, minute, second);
}

}  // namespace

void LocalNotificationManager::Awake() {
    // Only an object without a parent asks to outlive scene loads.
    if (!gameObject().parent()) gameObject().engine().DontDestroyOnLoad(&gameObject());
    RegisterLocalNotification();
}

void LocalNotificationManager::OnApplicationFocus(bool hasFocus) {
    // Clearing comes first on both changes of focus: a return drops what is pending, and a
    // departure replaces the old set, so leaving repeatedly never piles up duplicates.
    ClearAllLocalNotifications();
    if (!hasFocus) LocalAddCommonLocalNotifications();
}

void LocalNotificationManager::RegisterLocalNotification() {
    Log::Info("register apns first");
    LocalNotifications::Register();
}

void LocalNotificationManager::ClearAllLocalNotifications() {
    Log::Info("Clear all local notifications");
    LocalNotifications::RemoveAll();
}

void LocalNotificationManager::LocalAddCommonLocalNotifications() {
    // Read once, so that all seven reminders count from the same date even if midnight passes
    // while they are added.
    const Clock::time_point now = VashelUtils::Now();
    const std::tm today = Local(now);
    // Before 06:00, or from the hour after MorrowHourNum, the current time is unsuited to a
    // reminder, so tomorrow's takes the fixed time. Otherwise it repeats the present time: leaving
    // at 14:20:05, if that hour is not past MorrowHourNum, schedules tomorrow at 14:20:05. The
    // comparison is by whole hours, so any minute within MorrowHourNum itself still counts as day.
    const bool night = today.tm_hour < 6 || today.tm_hour > StaticOtherConfig::MorrowHourNum;
    AddLocalNotification(getRandomString(0),
                         night ? DaysLater(today, 1, StaticOtherConfig::MorrowHourNum, StaticOtherConfig::MorrowMinuteNum)
                               : DaysLater(today, 1, today.tm_hour, today.tm_min, today.tm_sec));
    // Pools 1 and 2 alternate over days +2 to +7, so with tomorrow's reminder each of the next
    // seven days has exactly one. A text is drawn anew for each day and may repeat.
    for (int d : {2, 4, 6})
        AddLocalNotification(getRandomString(1), DaysLater(today, d, StaticOtherConfig::Day357HourNum, StaticOtherConfig::Day357MinuteNum));
    for (int d : {3, 5, 7})
        AddLocalNotification(getRandomString(2), DaysLater(today, d, StaticOtherConfig::Day468HourNum, StaticOtherConfig::Day468MinuteNum));
}

std::string LocalNotificationManager::getRandomString(int _indexFlg) {
    // The negative test has to precede the cast to size_t, which would turn -1 into a huge index.
    if (_indexFlg < 0 || _indexFlg >= static_cast<int>(kPools.size())) return "";
    const std::vector<std::string_view> pieces = Split(kPools[static_cast<size_t>(_indexFlg)][LanguageColumn()], "|||");
    // Both bounds are inclusive, so three texts give 0 to 2. Split never returns an empty list,
    // which keeps the subtraction from wrapping around.
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    return std::string(pieces[pick(RunState::Current().random())]);
}

void LocalNotificationManager::AddLocalNotification(std::string_view _pushInfo, VashelUtils::Clock::time_point _time) {
    // The same text goes to the scheduler and to the development log, so the log shows exactly the
    // time that was handed over.
    const std::string at = VashelUtils::DateTimeText(_time);
    LocalNotifications::Schedule(_pushInfo, at);
    // No notification centre on the desktop: development runs list each reminder in the log instead.
    if (SDKManagement::SDKManager::isDevelopmentBuild()) Log::Info("reminder at " + at + ": " + std::string(_pushInfo));
}
