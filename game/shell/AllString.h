/*
 * Collects string constants that code uses to name content, so that a misspelt constant fails to
 * compile instead of failing a lookup at run time. The header holds no logic, and the arrays are
 * inline, so all the sources that include it share one object for each key. The compiler cannot
 * check the values themselves: changing one means changing the matching asset or table row too.
 * Names and values do not always agree, so search the content by the value.
 */
#pragma once

/// Every key that joins the code to its content, and the few texts that the code shows.
namespace saltpaw::AllString {

// Display texts and formats.
inline constexpr char MaxLevel[] = "MaxLevel";
inline constexpr char Max[] = "Max";
inline constexpr char QuestionMarks[] = "???";
inline constexpr char BuffItemMoveSpeed[] = "Speed Up!";
inline constexpr char BuffItemOxygen[] = "Oxygen Up!";
// The number in braces is the position of the argument: 7 gives "Lv.7" here, and "x7" with the
// format below.
inline constexpr char FormatLv[] = "Lv.{0}";
inline constexpr char FormatX[] = "x{0}";
inline constexpr char FormatAvailable[] = "available:{0}";
// Takes two arguments in this order, so 3 and 4 read "3 > 4".
inline constexpr char FormatCurrentNext[] = "{0} > {1}";
// The sprite tag is rich text in the TextMeshPro style, so the result has to go to a text that
// interprets tags. The amount is not grouped: 1500 stays "1500".
inline constexpr char FormatPlusGold[] = "+<sprite name=money>{0}";
// N0 is .NET notation for grouped digits without decimals, so 1234567 reads "1,234,567" with
// English separators. std::format has no such type and would reject this string.
inline constexpr char FormatGold[] = "{0:N0}";

// Sprites of the "Image" container.
inline constexpr char GoldCoin[] = "GoldCoin";
// The value starts with a small letter although the constant does not. A StringKeyContainer
// ignores that difference, but an exact comparison would not.
inline constexpr char CuisineEmptyIcon[] = "cuisineEmptyIcon";
inline constexpr char WaitingOrder[] = "WaitingOrder";
inline constexpr char WaitingGuestTableEmpty[] = "WaitingGuestTableEmpty";
inline constexpr char SpeechNoFish[] = "Speech_NoFish";
inline constexpr char Cat_Hat_006[] = "Cat_Hat_006";
inline constexpr char Cat_Neck_002[] = "Cat_Neck_002";
inline constexpr char Cat_Neck_006[] = "Cat_Neck_006";
inline constexpr char Cat_Props_002[] = "Cat_Props_002";

// Floating texts, and the tuning asset.
inline constexpr char FloatingTextDefault[] = "FloatingText";
// The variants repeat the default key and add a suffix, yet each is written out in full as a key
// of its own.
inline constexpr char FloatingTextPlayerHit[] = "FloatingText_PlayerHit";
inline constexpr char FloatingTextGet[] = "FloatingText_Get";
inline constexpr char CommonSo[] = "CommonSo";

// Effects.
inline constexpr char FX_Stun[] = "FX_Stun";
inline constexpr char FX_ItemGet[] = "FX_Item_Get";
inline constexpr char FX_SadIcon[] = "FX_Sad_Icon";
inline constexpr char FX_RunSmoke[] = "FX_Run_Smoke";
// This value has no "FX_" in front, and neither do the four Water_Screen keys below, so a test for
// that prefix would miss them.
inline constexpr char FX_SwimBubbleTrail01[] = "Swim_Bubble_Trail01";
inline constexpr char FX_ObjectUnlock[] = "FX_Object_Unlock";
inline constexpr char FX_WaterDive[] = "FX_Water_Dive";
// LoadingMapSystem plays this first when a transition opens with a wave, and clears it after one
// second.
inline constexpr char FX_WaterScreenStart[] = "Water_Screen_start";
// This one covers the screen while the map changes. It is stopped explicitly, unlike the two
// effects below, which LoadingMapSystem starts and then leaves alone.
inline constexpr char FX_WaterScreenLooping[] = "Water_Screen_Looping";
inline constexpr char FX_WaterScreenEnd[] = "Water_Screen_end";
inline constexpr char FX_WaterScreenAfterBubble[] = "Water_Screen_after_bubble";
inline constexpr char FX_Hit[] = "FX_Hit";
inline constexpr char FX_Sleep[] = "FX_Sleep";
inline constexpr char FX_SleepEnd[] = "FX_Sleep_End";
inline constexpr char FX_Surprise[] = "FX_Surprise";
inline constexpr char FX_SurpirseEnemy[] = "FX_Surpirse_Enemy";
inline constexpr char FX_CookComplete[] = "FX_Cook_Complete";
inline constexpr char FX_CookFaildSmoke[] = "FX_CookFaild_Smoke";
inline constexpr char FX_BuffItemDrop[] = "FX_Buff_Item_Drop";
inline constexpr char FX_WaveStopSmall[] = "FX_Wave_Stop_Small";
inline constexpr char FX_BoatMoveWave[] = "FX_Boat_MoveWave";

// Rows of the common-config table.
inline constexpr char VibrationCooldown[] = "VIBRATION_COOLDOWN";
// Only the row's key is compiled in. The number belongs to the table, so tune it there and keep
// the key unchanged.
inline constexpr char VibrationDuration[] = "VIBRATION_DURATION";
inline constexpr char DelayThrowMoneyGet[] = "DELAY_THROW_MONEY_GET";
inline constexpr char DelayThrowMoneyPay[] = "DELAY_THROW_MONEY_PAY";
inline constexpr char DelayThrowCuisine[] = "DELAY_THROW_CUISINE";
inline constexpr char DelayFarming[] = "DELAY_FARMING";
inline constexpr char DelayCleaning[] = "DELAY_CLEANING";
inline constexpr char DelayThrowFish[] = "DELAY_THROW_FISH";
inline constexpr char DurationThrowFish[] = "DURATION_THROW_FISH";
inline constexpr char MoneyDrainInit[] = "MONEY_DRAIN_INIT";
inline constexpr char MoneyDrainGrowth[] = "MONEY_DRAIN_GROWTH";
inline constexpr char MonsterDieAlphaDefault[] = "MONSTER_DIE_ALPHA_DEFAULT";
inline constexpr char MonsterDieAlphaDelay[] = "MONSTER_DIE_ALPHA_DELAY";
inline constexpr char MonsterDieAlphaMin[] = "MONSTER_DIE_ALPHA_MIN";
inline constexpr char MonsterDieAlphaDuration[] = "MONSTER_DIE_ALPHA_DURATION";
inline constexpr char OceanBottomYColorChange[] = "OCEAN_BOTTOM_Y_COLOR_CHANGE";
inline constexpr char NpcSleepCooldown[] = "NPC_SLEEP_COOLDOWN";
inline constexpr char NpcSleepPointRadius[] = "NPC_SLEEP_POINT_RADIUS";
inline constexpr char SfxAudiosourceMaxCount[] = "SFX_AUDIOSOURCE_MAX_COUNT";

// Rows of the sound table.
inline constexpr char Bgm_Tycoon_1[] = "Bgm_Tycoon_1";
inline constexpr char Bgm_Diving_1[] = "Bgm_Diving_1";
// This key begins with the whole of Bgm_Tycoon_1, so compare sound keys in full, since a prefix
// match would find both.
inline constexpr char Bgm_Tycoon_1_Sea[] = "Bgm_Tycoon_1_Sea";
inline constexpr char Sfx_ButtonClick[] = "Sfx_ButtonClick";
// The stacking sounds are numbered from 1 to 8. Code that picks one by a count has to start at 1
// and stay at 8 for larger counts, because there is no key for a ninth.
inline constexpr char Sfx_StackingCuisine_1[] = "Sfx_StackingCuisine_1";
inline constexpr char Sfx_StackingCuisine_2[] = "Sfx_StackingCuisine_2";
inline constexpr char Sfx_StackingCuisine_3[] = "Sfx_StackingCuisine_3";
inline constexpr char Sfx_StackingCuisine_4[] = "Sfx_StackingCuisine_4";
inline constexpr char Sfx_StackingCuisine_5[] = "Sfx_StackingCuisine_5";
inline constexpr char Sfx_StackingCuisine_6[] = "Sfx_StackingCuisine_6";
inline constexpr char Sfx_StackingCuisine_7[] = "Sfx_StackingCuisine_7";
inline constexpr char Sfx_StackingCuisine_8[] = "Sfx_StackingCuisine_8";
inline constexpr char Sfx_MoneyEarn[] = "Sfx_MoneyEarn";
inline constexpr char Sfx_UpgradePurchase[] = "Sfx_UpgradePurchase";
inline constexpr char Sfx_Diving[] = "Sfx_Diving";
inline constexpr char Sfx_Counter[] = "Sfx_Counter";
inline constexpr char Sfx_BeaconDeposit[] = "Sfx_BeaconDeposit";
inline constexpr char Sfx_BeaconUnlock[] = "Sfx_BeaconUnlock";
inline constexpr char Sfx_Swimming[] = "Sfx_Swimming";
inline constexpr char Sfx_Cooking_Chopping[] = "Sfx_Cooking_Chopping";
inline constexpr char Sfx_Cooking_FryingPan[] = "Sfx_Cooking_FryingPan";
inline constexpr char Sfx_Awake[] = "Sfx_Awake";
inline constexpr char Sfx_Cleaning_Continuous[] = "Sfx_Cleaning_Continuous";
inline constexpr char Sfx_Cleaning_Complete[] = "Sfx_Cleaning_Complete";
inline constexpr char Sfx_BoatStop[] = "Sfx_BoatStop";
inline constexpr char Sfx_Attack[] = "Sfx_Attack";
inline constexpr char Sfx_OxygenLow[] = "Sfx_OxygenLow";
inline constexpr char Sfx_TubePop[] = "Sfx_TubePop";
inline constexpr char Sfx_PlayerCuisinePop[] = "Sfx_PlayerCuisinePop";
inline constexpr char Sfx_Meow_1[] = "Sfx_Meow_1";
inline constexpr char Sfx_OnEnterTycoon[] = "Sfx_OnEnterTycoon";
inline constexpr char Sfx_OnEnterDiving[] = "Sfx_OnEnterDiving";

}  // namespace saltpaw::AllString
