/*
 * Holds the paths by which the scripted player finds nodes, each relative to a menu's root or, in
 * the last groups, to a row or cart inside it. A slash separates a parent from its child. The
 * paths must match the node names in the layouts, since a lookup that yields null makes the
 * finger's TryPress return false without a press.
 */
#pragma once

namespace Pexora::AutoplayNodes
{
// The layout nodes the scripted player presses, below their menu's root.
inline constexpr const char* kBuyMelee = "BuyBar/BuyMelee";
inline constexpr const char* kBuyRange = "BuyBar/BuyRange";
inline constexpr const char* kFight = "Fight";
inline constexpr const char* kHome = "Home";
// Read for its canvas group's alpha, not pressed: while it shows, the walk home is given up.
inline constexpr const char* kHomeLock = "Home/Lock";
inline constexpr const char* kWheelClaim = "Claim";
inline constexpr const char* kWheelClaimAdIcon = "Claim/AdIcon";
inline constexpr const char* kWheelClose = "Close";
inline constexpr const char* kUnlockedUnitClose = "Card/Close";
inline constexpr const char* kWorldPlay = "Play";
// Also the way out of the Collection and Upgrade menus, which are closed through the main panel.
inline constexpr const char* kMainPanelBattle = "Row/Battle";
inline constexpr const char* kMainPanelDaily = "Row/Daily";
inline constexpr const char* kMainPanelShop = "Row/Shop";
inline constexpr const char* kMainPanelUpgrades = "Row/Upgrades";
inline constexpr const char* kWorldTreasureHunt = "Tray/TreasureHunt";
inline constexpr const char* kShopCoinsPack = "Items/Content/Coins/Button";
inline constexpr const char* kShopCrystalsPack = "Items/Content/CurrencyPacks/Crystals/Button";
inline constexpr const char* kEarnExtraUnitsClaim = "Panel/AdButton";
inline constexpr const char* kSupportPackClaim = "Panel/AdButton";
inline constexpr const char* kAntForFreeClaim = "Panel/ClaimButton";
inline constexpr const char* kBonusIncomeClaim = "Panel/ClaimButton";
// Serves as both claim and close, so a popup still open after the claim gets the same button
// pressed again.
inline constexpr const char* kDailyRewardsClaim = "Panel/Buttons/Claim";
inline constexpr const char* kOfflineEarningsClaim = "Content/Claim";
inline constexpr const char* kTreasureHuntExit = "Exit";
// Below a daily challenge's row.
inline constexpr const char* kChallengeClaim = "Claim";
inline constexpr const char* kChallengeAdIcon = "AdIcon";
// Below an upgrade's row.
inline constexpr const char* kUpgradeBuy = "Buy";
// Below a treasure hunt's cart.
inline constexpr const char* kTreasureHuntCartClaim = "Claim";
}  // namespace Pexora::AutoplayNodes
