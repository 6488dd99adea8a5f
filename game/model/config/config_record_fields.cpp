/*
 * Defines, for each config struct, which JSON keys it has, which of them are required and which
 * values are refused. A ReadFields overload first copies keys into members through
 * CConfigReader::Field and then checks the results, so a default kept for a missing key has to
 * pass the same checks. Nested structs and lists reach their overloads through
 * CConfigReader::Convert, which also rejects keys that the overload did not ask for; a new member
 * therefore needs a Field line here before designers can set it. Errors leave by exception, with
 * the struct possibly half filled.
 */
#include "game/model/config/config_record_fields.h"

namespace Pexora
{
namespace
{
// Shared rule for an owner that hands out exactly one kind of reward. The caller supplies the
// name, so the message can say which reward is meant, for example "No reward set in Day3!".
void CheckSingleReward(const CConfigReader& reader, const SVariableReward& reward, const std::string& name)
{
    if (reward.KindCount() > 1)
        reader.Fail("More than one reward set in " + name + "!");
    if (reward.KindCount() == 0)
        reader.Fail("No reward set in " + name + "!");
}
}  // namespace

void ReadFields(const CConfigReader& reader, SCurrencySerialized& value)
{
    reader.Field("Id", value.Id, EField::Required);
    reader.Field("Value", value.Value, EField::Required);
    // Zero is allowed here. An owner that needs a positive amount checks again, as the upgrade
    // reader does with its base price.
    reader.AtLeast("Value", value.Value, 0);
}

// The keys are all optional, so a file only has to write the kind it uses. This overload lets none
// or several kinds through; the daily reward and treasure hunt readers test KindCount()
// afterwards.
void ReadFields(const CConfigReader& reader, SVariableReward& value)
{
    reader.Field("UseCoins", value.UseCoins);
    reader.Field("CoinsMultiplier", value.CoinsMultiplier);
    reader.Field("UseCrystals", value.UseCrystals);
    reader.Field("CrystalsValue", value.CrystalsValue);
    reader.Field("UseUnit", value.UseUnit);
    reader.Field("Unit", value.Unit);
    // A reward of several kinds is reported by its owner, which knows its name.
    if (value.UseCoins && value.KindCount() == 1)
        reader.AboveZero("CoinsMultiplier", value.CoinsMultiplier);
    // Applies even when crystals are not in use, so a stray negative number is still reported.
    reader.AtLeast("CrystalsValue", value.CrystalsValue, 0);
    // Unit can be left out of a coins or crystals reward, which is why it is not Required above.
    // Writing "None" passes Field, because it is a member of EUnit, and is caught here.
    if (value.UseUnit && value.Unit == EUnit::None)
        reader.Fail("a unit reward needs a \"Unit\"");
}

void ReadFields(const CConfigReader& reader, SCurrencyImage& value)
{
    // Required because ECurrencySize has no None: a forgotten size could not be told from Small by
    // its value.
    reader.Field("Size", value.Size, EField::Required);
    reader.Field("Sprite", value.Sprite, EField::Required);
}

void ReadFields(const CConfigReader& reader, SStatistic& value)
{
    reader.Field("Type", value.Type, EField::Required);
    reader.Field("Value", value.Value, EField::Required);
}

void ReadFields(const CConfigReader& reader, SUnitStateConfig& value)
{
    // Only the state itself must be given. The times may be 0 but not negative, and the minimum is
    // written 0.0f because AtLeast deduces a single type from both arguments.
    reader.Field("type", value.type, EField::Required);
    reader.Field("waitingTime", value.waitingTime);
    reader.Field("nextStates", value.nextStates);
    reader.Field("soundDelay", value.soundDelay);
    reader.Field("projectile", value.projectile);
    reader.Field("fireTime", value.fireTime);
    reader.AtLeast("waitingTime", value.waitingTime, 0.0f);
    reader.AtLeast("soundDelay", value.soundDelay, 0.0f);
    reader.AtLeast("fireTime", value.fireTime, 0.0f);
}

void ReadFields(const CConfigReader& reader, VelmoEngine::RangedFloat& value)
{
    reader.Field("minValue", value.minValue, EField::Required);
    reader.Field("maxValue", value.maxValue, EField::Required);
    // Equal ends are accepted and describe a fixed value.
    if (value.minValue > value.maxValue)
        reader.Fail("\"minValue\" is above \"maxValue\"");
}

void ReadFields(const CConfigReader& reader, SCurrencyPack& value)
{
    reader.Field("Id", value.Id, EField::Required);
    reader.Field("CurrencyReward", value.CurrencyReward, EField::Required);
    reader.AtLeast("CurrencyReward", value.CurrencyReward, 0);
}

void ReadFields(const CConfigReader& reader, STreasureHuntReward& value)
{
    reader.Field("WatchAd", value.WatchAd);
    // Required only asks for the object to be present. An empty one gets through here and is
    // refused by the treasure hunt reader, which knows the index.
    reader.Field("Reward", value.Reward, EField::Required);
}

void ReadFields(const CConfigReader& reader, CLocation& value)
{
    reader.Field("Location", value.Location, EField::Required);
    reader.Field("Sprite", value.Sprite);
    // A colour left out stays opaque white, the default in CLocation; one that is given needs
    // exactly four numbers.
    reader.Field("TextBgColor", value.TextBgColor);
    reader.Field("FrameBgColor", value.FrameBgColor);
    reader.Field("Frame2BgColor", value.Frame2BgColor);
    reader.Field("LocalizationKey", value.LocalizationKey, EField::Required);
}

void ReadFields(const CConfigReader& reader, SAmountLevel& value)
{
    // CConfigParticlesAmount::Convert uses this level for values from MaxAllowed upwards, so go by
    // the comparison there and not by the name.
    reader.Field("MaxAllowed", value.MaxAllowed, EField::Required);
    reader.Field("ScaleTo", value.ScaleTo, EField::Required);
}

void ReadFields(const CConfigReader& reader, CParticleAmountLevels& value)
{
    reader.Field("ParticleModule", value.ParticleModule, EField::Required);
    // The order in the file is kept, and Convert searches it from the end, so designers must list
    // levels by rising MaxAllowed.
    reader.Field("Levels", value.Levels, EField::Required);
}

void ReadFields(const CConfigReader& reader, CRemoteConfigOverride& value)
{
    reader.Field("firebaseKey", value.firebaseKey, EField::Required);
    reader.Field("key", value.key, EField::Required);
    reader.Field("value", value.value, EField::Required);
}

void ReadFields(const CConfigReader& reader, CConfigScene& config)
{
    reader.Field("sceneName", config.sceneName, EField::Required);
    reader.Field("scenePath", config.scenePath);
}

void ReadFields(const CConfigReader& reader, CConfigCurrency& config)
{
    reader.Field("icon", config.icon);
    reader.Field("images", config.images);
}

void ReadFields(const CConfigReader& reader, CConfigArena& config)
{
    reader.Field("level", config.level, EField::Required);
    // Levels count from 1, so 0 and negative numbers are refused.
    reader.AtLeast("level", config.level, 1);
    reader.Field("arenaParts", config.arenaParts, EField::Required);
    reader.Field("outksirt", config.outksirt);
    reader.Field("ambientAudio", config.ambientAudio);
    reader.Field("color", config.color);
}

// Reads the record first and then applies the rules that involve enumeration members and the
// statistics list. Icon, image, mergeUnit and soundAmbient may be left out; a unit without
// mergeUnit keeps that member's default.
void ReadFields(const CConfigReader& reader, CConfigUnit& config)
{
    reader.Field("type", config.type, EField::Required);
    reader.Field("rank", config.rank, EField::Required);
    reader.Field("icon", config.icon);
    reader.Field("image", config.image);
    reader.Field("prefab", config.prefab, EField::Required);
    reader.Field("statistics", config.statistics, EField::Required);
    reader.Field("mergeUnit", config.mergeUnit);
    reader.Field("states", config.states, EField::Required);
    reader.Field("soundAmbient", config.soundAmbient);
    if (config.type == EUnitType::None)
        reader.Fail("\"type\" must not be None");
    // Field has already limited the value to members of EUnitRank, so refusing None leaves exactly
    // Rank_01 to Rank_20.
    if (config.rank == EUnitRank::None)
        reader.Fail("\"rank\" must be 1 to 20");
    // Every unit needs both statistics. A further EStatistic that units must have is enforced by
    // adding it to this list.
    for (EStatistic needed : {EStatistic::Health, EStatistic::Attack})
    {
        const SStatistic statistic = config.GetStatistic(needed);
        // GetStatistic's result is taken as absent when its Type is None.
        if (statistic.Type == EStatistic::None)
            reader.Fail("\"statistics\" has no " + EnumName(needed));
        // The label is built from the member's name, so a zero health is reported as "statistics
        // Health" must be above 0.
        reader.AboveZero("statistics " + EnumName(needed), statistic.Value);
    }
}

void ReadFields(const CConfigReader& reader, CConfigStatistic& config)
{
    reader.Field("icon", config.icon);
    reader.Field("iconColor", config.iconColor);
}

void ReadFields(const CConfigReader& reader, CConfigParticleSystem& config)
{
    reader.Field("prefab", config.prefab, EField::Required);
}

void ReadFields(const CConfigReader& reader, CConfigUnitType& config)
{
    reader.Field("icon", config.icon);
}

void ReadFields(const CConfigReader& reader, CConfigAudioClip& config)
{
    reader.Field("audioClipType", config.audioClipType, EField::Required);
    reader.Field("clips", config.clips, EField::Required);
    reader.Field("volume", config.volume);
    reader.Field("pitch", config.pitch);
    reader.Field("exclusiveTimeWindow", config.exclusiveTimeWindow);
    // Required is satisfied by an empty list, so emptiness needs a test of its own.
    if (config.clips.empty())
        reader.Fail("\"clips\" is empty");
}

void ReadFields(const CConfigReader& reader, CConfigProjectile& config)
{
    reader.Field("prefab", config.prefab, EField::Required);
}

void ReadFields(const CConfigReader& reader, CConfigArenaWheel& config)
{
    reader.Field("battleResult", config.battleResult, EField::Required);
    if (config.battleResult == EBattleResult::None)
        reader.Fail("\"battleResult\" must not be None");
    // Emptied first, so a missing key cannot leave earlier multipliers in place; the record then
    // has 0 items and fails the size check.
    config.multipliers.clear();
    reader.Field("multipliers", config.multipliers);
    // The message spells out the number 6, so it has to be edited together with kSegments.
    if (config.multipliers.size() != CConfigArenaWheel::kSegments)
        reader.Fail("ArenaWheel needs 6 items");
    // Names the entry by its index from 0, so a zero in third place is reported as multipliers[2].
    for (size_t i = 0; i < config.multipliers.size(); ++i)
        reader.AboveZero(Platform::Format("multipliers[{0}]", i), config.multipliers[i]);
}

void ReadFields(const CConfigReader& reader, CConfigReward& config)
{
    // Neither list is required: a record may grant currencies, units or both.
    reader.Field("currencies", config.currencies);
    reader.Field("units", config.units);
}

void ReadFields(const CConfigReader& reader, CConfigBoss& config)
{
    reader.Field("level", config.level, EField::Required);
    // Field catches a missing level, and this catches one that is present but 0 or negative.
    if (config.level <= 0)
        reader.Fail("\"level\" must be above 0");
}

void ReadFields(const CConfigReader& reader, CConfigLevel& config)
{
    reader.Field("units", config.units, EField::Required);
    // As with audio clips, an empty list would satisfy Required, so a line-up without units is
    // refused separately.
    if (config.units.empty())
        reader.Fail("\"units\" is empty");
}

void ReadFields(const CConfigReader& reader, CConfigWorld& config)
{
    reader.Field("worldGraphics", config.worldGraphics, EField::Required);
}

void ReadFields(const CConfigReader& reader, CConfigUpgrade& config)
{
    reader.Field("ignore", config.ignore);
    reader.Field("levelIncrease", config.levelIncrease, EField::Required);
    reader.Field("levelCount", config.levelCount, EField::Required);
    reader.Field("priceBase", config.priceBase, EField::Required);
    reader.Field("priceIncrease", config.priceIncrease);
    reader.Field("icon", config.icon);
    // An upgrade has at least one level to buy, so 0 is refused even though the key is present.
    reader.AtLeast("levelCount", config.levelCount, 1);
    // Stricter than the 0 that a plain currency amount allows. The label carries the path into
    // priceBase, because AtLeast quotes it as given.
    reader.AtLeast("priceBase.Value", config.priceBase.Value, 1);
}

// The record's id must be set before this runs, since it decides whether requiredAmount may be
// missing.
void ReadFields(const CConfigReader& reader, CConfigDailyChallenge& config)
{
    reader.Field("type", config.type, EField::Required);
    reader.Field("requiredAmount", config.requiredAmount,
                 config.Id() == EDailyChallenge::CompleteAll ? EField::Optional : EField::Required);
    reader.Field("rewardId", config.rewardId);
    reader.Field("rewardAmount", config.rewardAmount);
    if (config.type == EDailyChallengeType::None)
        reader.Fail("\"type\" must not be None");
    // Tests what the getter returns and not the raw field, which CompleteAll is allowed to omit.
    if (config.GetRequiredAmount() <= 0)
        reader.Fail("\"requiredAmount\" must be above 0");
    reader.AtLeast("rewardAmount", config.rewardAmount, 0);
}

void ReadFields(const CConfigReader& reader, CConfigDailyReward& config)
{
    reader.Field("reward", config.reward, EField::Required);
    // Uses the record's id as the reward's name, so the id must already be set.
    CheckSingleReward(reader, config.reward, EnumName(config.Id()));
}

void ReadFields(const CConfigReader& reader, CConfigRateUs& config)
{
    reader.Field("seconds", config.seconds);
    reader.Field("rewardCurrency", config.rewardCurrency);
    reader.Field("rewardValue", config.rewardValue);
    // CConfigRateUs::ShouldShow takes (level - 1) % bossLevel, so 0 would divide by zero. With the
    // default of 10 the prompt appears at levels 11, 21 and so on.
    reader.DivisorField("bossLevel", config.bossLevel);
    reader.Field("showAtLevels", config.showAtLevels);
    reader.AtLeast("seconds", config.seconds, 0);
    reader.AtLeast("rewardValue", config.rewardValue, 0);
}

void ReadFields(const CConfigReader& reader, CConfigEarnExtraUnits& config)
{
    reader.Field("crystalsPrice", config.crystalsPrice);
    reader.Field("unlockLevel", config.unlockLevel);
    reader.Field("extraUnits", config.extraUnits);
    reader.Field("timeToGetAnotherOffer", config.timeToGetAnotherOffer);
    // The price must be at least 1 crystal, while extraUnits and the waiting time may be 0.
    reader.AtLeast("crystalsPrice", config.crystalsPrice, 1);
    reader.AtLeast("extraUnits", config.extraUnits, 0);
    // The int64_t{0} is needed: AtLeast deduces one type from both arguments, and a plain 0 would
    // not compile next to an int64_t.
    reader.AtLeast("timeToGetAnotherOffer", config.timeToGetAnotherOffer, int64_t{0});
}

void ReadFields(const CConfigReader& reader, CConfigBonusIncome& config)
{
    reader.Field("unlockLevel", config.unlockLevel);
    reader.Field("initialWaitTimeAfterGameStarts", config.initialWaitTimeAfterGameStarts);
    reader.Field("rewardMultiplier", config.rewardMultiplier);
    reader.Field("timeInterval", config.timeInterval);
    reader.AtLeast("initialWaitTimeAfterGameStarts", config.initialWaitTimeAfterGameStarts, 0);
    // RewardValue multiplies the level reward by this, so 0 would make an offer that pays nothing.
    reader.AboveZero("rewardMultiplier", config.rewardMultiplier);
    // Unlike the initial wait, which may be 0, the interval between offers has to be at least one
    // second.
    reader.AboveZero("timeInterval", config.timeInterval);
}

void ReadFields(const CConfigReader& reader, CConfigAntForFree& config)
{
    reader.Field("lowestRankChanceToDrop", config.lowestRankChanceToDrop);
    // RankForDraw compares this and the best chance with whole draws from 1 to 100: a value below
    // 1 is never hit, and one of 100 or more matches each draw that reaches its test.
    reader.Field("middleRankChanceToDrop", config.middleRankChanceToDrop);
    reader.Field("bestRankChanceToDrop", config.bestRankChanceToDrop);
    reader.Field("waitTime", config.waitTime);
    reader.Field("unlockLevel", config.unlockLevel);
    reader.AtLeast("waitTime", config.waitTime, int64_t{0});
}

void ReadFields(const CConfigReader& reader, CConfigSupportPack& config)
{
    reader.Field("unlockLevel", config.unlockLevel);
    reader.Field("crystalsPrice", config.crystalsPrice);
    reader.Field("rewardMultiplier", config.rewardMultiplier);
    reader.Field("showEveryXConsecutiveLoss", config.showEveryXConsecutiveLoss);
    reader.Field("showInterval", config.showInterval);
    reader.AtLeast("crystalsPrice", config.crystalsPrice, 1);
    // Here 0 is refused, whereas a showInterval of 0 is a valid setting.
    reader.AboveZero("rewardMultiplier", config.rewardMultiplier);
    reader.AboveZero("showEveryXConsecutiveLoss", config.showEveryXConsecutiveLoss);
    // The least time between two offers; 0 lets the losses alone decide.
    reader.AtLeast("showInterval", config.showInterval, int64_t{0});
}

void ReadFields(const CConfigReader& reader, CConfigNewLocation& config)
{
    // The order of the entries matters when an arena is listed twice, because
    // GetLocationVisualData returns the first match.
    reader.Field("visuals", config.visuals);
}

void ReadFields(const CConfigReader& reader, CConfigLevelProgression& config)
{
    reader.Field("unlockLevel", config.unlockLevel);
    // IsBossLevel takes level % bossLevelEveryNthLevel, so 0 would divide by zero. With 10, levels
    // 10 and 20 are boss levels, and specialBossLevels adds further ones.
    reader.DivisorField("bossLevelEveryNthLevel", config.bossLevelEveryNthLevel);
    reader.Field("specialBossLevels", config.specialBossLevels);
    reader.Field("specialBonuses", config.specialBonuses);
}

void ReadFields(const CConfigReader& reader, CConfigShop& config)
{
    reader.Field("smallCoinsPackMultiplier", config.smallCoinsPackMultiplier);
    reader.Field("currencyPacks", config.currencyPacks);
    // Checked after the read, so the value must be positive whether it comes from the file or from
    // the default.
    reader.AboveZero("smallCoinsPackMultiplier", config.smallCoinsPackMultiplier);
}

void ReadFields(const CConfigReader& reader, CConfigTreasureHunt& config)
{
    reader.Field("unlockLevel", config.unlockLevel);
    reader.Field("Rewards", config.Rewards);
    // Done here and not in the reward's own reader, because only the list knows the index. It
    // counts from 0, so the second reward is reported as index 1.
    for (size_t i = 0; i < config.Rewards.size(); ++i)
    {
        const int kinds = config.Rewards[i].Reward.KindCount();
        if (kinds == 0)
            reader.Fail(Platform::Format("Reward with index:{0} has no reward set!", i));
        if (kinds > 1)
            reader.Fail(Platform::Format("Reward with index:{0} has more than one reward set!", i));
    }
}

void ReadFields(const CConfigReader& reader, CConfigParticlesAmount& config)
{
    reader.Field("amounts", config.amounts);
}

void ReadFields(const CConfigReader& reader, CConfigRemote& config)
{
    // Both keys are optional, but each override that is listed must give all three of its fields.
    reader.Field("isEnabled", config.isEnabled);
    reader.Field("overrides", config.overrides);
}

void ReadFields(const CConfigReader& reader, CConfigBuild& config)
{
    // Takes "Debug" or "Master", or their numbers 0 and 1; without the key the member keeps its
    // default.
    reader.Field("buildType", config.buildType);
}

// Nothing is required, so an empty object leaves all of these settings at their defaults.
void ReadFields(const CConfigReader& reader, CConfigDebug& config)
{
    reader.Field("Level", config.Level);
    reader.Field("Tutorial", config.Tutorial);
    reader.Field("DeletePlayer", config.DeletePlayer);
    reader.Field("TimeOffsetH", config.TimeOffsetH);
    reader.Field("TimeOffsetD", config.TimeOffsetD);
}
}  // namespace Pexora
