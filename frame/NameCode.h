#pragma once
// The game's one table of string and int constants: save keys, pool keys, child-object names,
// layers, packed-asset paths, UI texts and rewarded-video placement names.
//
// The strings are inline statics so that they initialise in declaration order (the prefixed keys
// need LevelMode first) and before any later static of a translation unit that includes this
// header, so a static initialiser elsewhere can read them safely.
#include <string>

class NameCode {
 public:
  NameCode() = delete;

  // Prefix of the meta save keys and of every rewarded-video placement name. The prefixed keys are
  // composed from it rather than written out, so renaming the studio tag moves all of them at once.
  inline static const std::string LevelMode = "PelmoreGames";

  // ---- Keys of an earlier analytics scheme ----
  // Nothing in the game reads these.
  inline static const std::string GADefault_Enable = "GADefault_Enable";
  inline static const std::string GAEnable = "GAEnable";
  inline static const std::string GADisable = "GADisable";
  inline static const std::string GAKeyAIWorker = "AIWorker";
  inline static const std::string GAKeyOtherPrice = "OtherPrice";
  inline static const std::string GAKeyAICornFarmer = "AICornFarmer";
  inline static const std::string GAProNavigationManager = "NavigationManager";

  // ---- Scene name ----
  // Nothing in the game reads this.
  inline static const std::string Scene_Excessive = "Excessive";

  // ---- Pool keys: the names of the pools' template objects ----
  inline static const std::string PoolUIMoney = "UIMoney";
  inline static const std::string PoolSlot = "Slot";
  inline static const std::string PoolReceiveLinkObj = "ReceiveLinkObj";
  inline static const std::string PoolReceiveLinkObjPos = "ReceiveLinkObjPos";
  inline static const std::string PoolHintText = "HintText";
  inline static const std::string PoolDragBox = "DragBox";
  inline static const std::string PoolPedestal = "Pedestal";
  inline static const std::string PoolStarExplosion = "StarExplosion";
  inline static const std::string PoolRemoveRing = "RemoveRing";
  inline static const std::string PoolWaterBlast = "Water_blast_blue";
  inline static const std::string PoolBottleCrack = "BottleCrack";
  inline static const std::string PoolGlassBrokenVFX = "GlassBrokenVFX";
  // Nothing in the game reads these.
  inline static const std::string PoolCoin = "Coin";
  inline static const std::string PoolUICoin = "UICoin";
  inline static const std::string PoolMoney = "Money";
  inline static const std::string PoolUIFallMoney = "UIFallMoney";
  inline static const std::string PoolConfettiDirectionalRainbow = "ConfettiDirectionalRainbow";

  // ---- Child-object names looked up below panels and level objects ----
  inline static const std::string ObjSettingPanel_CloseBtn = "CloseBtn";
  inline static const std::string ObjSettingPanel_SoundToggle = "SoundToggle";
  inline static const std::string ObjSettingPanel_SoundHandle = "SoundHandle";
  inline static const std::string ObjSettingPanel_VibrationToggle = "VibrationToggle";
  inline static const std::string ObjSettingPanel_VibrationHandle = "VibrationHandle";
  inline static const std::string ObjSettingPanel_MusicToggle = "MusicToggle";
  inline static const std::string ObjSettingPanel_MusicHandle = "MusicHandle";
  inline static const std::string UpgradePanelCloseBtn = "UpgradePanelCloseBtn";
  inline static const std::string ObjBtn = "Btn";
  inline static const std::string ObjFillImg = "FillImg";
  inline static const std::string ObjNeedMoney = "NeedMoney";
  inline static const std::string ObjMAX = "MAX";
  inline static const std::string ObjLevelNumText = "LevelNumText";
  inline static const std::string ObjBgmAudioSource = "BgmAudioSource";
  inline static const std::string ObjEffectAudioSource = "EffectAudioSource";
  inline static const std::string ObjLevelBarIcon_EnableImg = "EnableImg";
  inline static const std::string ObjLevelBarIcon_UnEnableImg = "UnEnableImg";
  inline static const std::string ObjLevelBarIcon_Text = "Text";
  inline static const std::string ObjLevelBarFillBackImg = "FillBackImg";
  inline static const std::string ObjLevelBarFillImg = "FillImg";
  inline static const std::string ObjLinkPos = "LinkPos";
  inline static const std::string ObjSlotStartPoint = "SlotStartPoint";
  inline static const std::string ObjReceiveLinkObjPoint = "ReceiveLinkObjPoint";
  inline static const std::string ObjBufferStorePoint = "BufferStorePoint";
  inline static const std::string ObjCamLocationPoint = "CamLocationPoint";
  inline static const std::string ObjIconImg = "Icon";
  inline static const std::string ObjTitleText = "TitleText";
  // Nothing in the game reads these.
  inline static const std::string ObjPMJoystick = "PMJoystick";
  inline static const std::string ObjRestartBtn = "RestartBtn";
  inline static const std::string ObjClaimBtn = "ClaimBtn";
  inline static const std::string ObjClaimADBtn = "ClaimADBtn";
  inline static const std::string ObjEarnMoneyText = "EarnMoneyText";
  inline static const std::string ObjLockCanvas = "LockCanvas";

  // ---- Build names of SDK variants ----
  // Nothing in the game reads these.
  inline static const std::string SDKWXReal = "WXReal";
  inline static const std::string SDKWXDevelop = "WXDevelop";
  inline static const std::string SDKTikTokReal = "TikTokReal";
  inline static const std::string SDKTikTokDevelop = "TikTokDevelop";
  inline static const std::string SDKGravityDevelop = "GravityDevelop";
  inline static const std::string SDKGravityReal = "GravityReal";
  inline static const std::string SDKCorvaneDevelop = "CorvaneDevelop";
  inline static const std::string SDKCorvaneReal = "CorvaneReal";

  // ---- Key prefixes of the area-unlock template ----
  inline static const std::string PProcess = "Process";
  inline static const std::string PUnlock = "Unlock";
  inline static const std::string PSonUnlock = "SonUnlock";
  // Nothing in the game reads these.
  inline static const std::string PIsEnable = "IsEnable";
  inline static const std::string PCost = "Cost";
  inline static const std::string PStep = "Step";
  inline static const std::string PGA = "GA";

  // ---- Object tags ----
  inline static const std::string Player = "Player";
  // Nothing in the game reads these.
  inline static const std::string Door = "Door";
  inline static const std::string DoorGrass = "DoorGrass";

  // ---- Layer numbers (ray casts build one-bit masks from them: 1 << layer) ----
  static constexpr int LayerUI = 5;
  static constexpr int LayerRingBoard = 6;
  static constexpr int Layer13 = 13;
  static constexpr int Layer16 = 16;
  // Nothing in the game reads these.
  static constexpr int LayerDefault = 0;
  static constexpr int LayerTransparentFX = 1;
  static constexpr int LayerIgnoreRaycast = 2;
  static constexpr int LayerGround = 8;
  static constexpr int LayerWater = 4;

  // ---- Save keys ----
  inline static const std::string PreProcessID = "ProcessID";
  inline static const std::string PreCurrentParentLevelNum = "ParentLevelNum";
  inline static const std::string PreCurrentChildLevelNum = "ChildLevelNum";
  inline static const std::string PreLastLevelNum = "PreLastLevelNum";
  inline static const std::string PreTotalLevelNum = "TotalLevelNum";
  inline static const std::string PreSound = "sound";
  inline static const std::string PreVibrator = "vibrator";
  inline static const std::string PreMusic = "music";
  inline static const std::string TotalMoney = "TotalMoney";
  inline static const std::string PlayerSpeedLevel = "PlayerSpeedLevel";
  inline static const std::string PlayerCapacityLevel = "PlayerCapacityLevel";
  inline static const std::string PlayerIncomeLevel = "PlayerIncomeLevel";
  inline static const std::string Pre_InviteCount = "InviteCount";
  inline static const std::string Pre_FailedCanGetProp = "FailedCanGetProp";
  inline static const std::string Pre_PlayerHeadPortraitTipIcon = LevelMode + "HeadPortraitTipIcon";
  inline static const std::string Pre_DailyBonusIndex = LevelMode + "DailyBonusIndex";
  inline static const std::string Pre_DailyBonusTime = LevelMode + "DailyBonusTime";
  inline static const std::string Pre_FirstDailyBonus = LevelMode + "FirstDailyBonus";
  inline static const std::string Pre_CanADGetDailyBonus = LevelMode + "ADGetDailyBonus";
  inline static const std::string Pre_SpinWheelCount = LevelMode + "SpinWheelCount";
  inline static const std::string Pre_CanADGetSpinWheel = LevelMode + "ADGetSpinWheel";
  inline static const std::string Pre_LevelModePlayerHeadPortraitIndex =
      LevelMode + "HeadPortraitIndex";
  inline static const std::string Pre_LevelModeUnlockRankTips = LevelMode + "UnlockRankTips";
  inline static const std::string Pre_LevelModeLeaderboardIsStart =
      LevelMode + "LeaderboardIsStart";
  inline static const std::string Pre_LevelModeLeaderboardIsFinish =
      LevelMode + "LeaderboardIsFinish";
  inline static const std::string Pre_LevelModeFirstShowLeaderboardPanel =
      LevelMode + "FirstShowLeaderboardPanel";
  inline static const std::string Pre_LevelModeLeaderboardTime = LevelMode + "LeaderboardTime";
  inline static const std::string Pre_LevelModeLeaderboardItemData =
      LevelMode + "LeaderboardItemData";
  inline static const std::string Pre_LevelModeLeaderboardTrophyData =
      LevelMode + "LeaderboardTrophyData";
  inline static const std::string Pre_LevelModeLeaderboardFirstGetTrophy =
      LevelMode + "LeaderboardFirstGetTrophy";
  inline static const std::string Pre_LevelModeLeaderboardTrophyCountDiff =
      LevelMode + "TrophyCountDiff";
  inline static const std::string Pre_LevelModeFirstShowLeaderboard =
      LevelMode + "FirstShowLeaderboard";
  inline static const std::string Pre_LeaderBoardHeadPortraitIndex =
      LevelMode + "LeaderBoardHeadPortraitIndex";
  inline static const std::string Pre_PlayerName = LevelMode + "PlayerName";
  inline static const std::string ShowDragGuide = LevelMode + "ShowDragGuide";
  inline static const std::string Pre_LevelModeHeartCount = LevelMode + "HeartCount";
  inline static const std::string Pre_LevelModeHeartPanelStartCountDown =
      LevelMode + "HeartPanelStartCountDown";
  // Nothing in the game reads these. The unprefixed leaderboard keys are the older forms of the
  // LevelMode ones above and must stay distinct from them.
  inline static const std::string LevelNum = "LevelNum";
  inline static const std::string PreCameraTarget = "CameraTarget";
  inline static const std::string PreBeginnerGuidance = "BeginnerGuidance";
  inline static const std::string PreData = "Data";
  inline static const std::string Pre_MyScore = "MyScore";
  inline static const std::string Pre_PlayerHeadPortraitIndex = "PlayerHeadPortraitIndex";
  inline static const std::string Pre_LeaderboardItemData = "LeaderboardItemData";
  inline static const std::string Pre_LeaderboardTrophyData = "LeaderboardTrophyData";
  inline static const std::string Pre_LeaderboardTime = "LeaderboardTime";
  inline static const std::string Pre_FirstShowLeaderboardPanel = "FirstShowLeaderboardPanel";
  inline static const std::string Pre_LeaderboardTrophyCountDiff = "LeaderboardTrophyCountDiff";
  inline static const std::string Pre_LeaderboardIsStart = "LeaderboardIsStart";
  inline static const std::string Pre_LeaderboardIsFinish = "LeaderboardIsFinish";
  inline static const std::string Pre_LeaderboardFirstGetTrophy = "LeaderboardFirstGetTrophy";
  inline static const std::string Pre_LevelModeFirstEnterGame = LevelMode + "FirstEnterGame";
  inline static const std::string Pre_PlayerWearClothesData = "PlayerWearClothesData";
  inline static const std::string Pre_PlayerUnlockClothesData = "PlayerUnlockClothesData";
  inline static const std::string Pre_PlayerNewClothes_Hat = "PlayerNewClothes_Hat";
  inline static const std::string Pre_PlayerNewClothes_Coat = "PlayerNewClothes_Coat";
  inline static const std::string Pre_PlayerNewClothes_Shoes = "PlayerNewClothes_Shoes";

  // ---- Sound names ----
  // Nothing in the game reads these.
  inline static const std::string SoundCoin = "Coin";
  inline static const std::string SoundEngine = "Engine";
  inline static const std::string SoundPickup = "Pickup";
  inline static const std::string SoundRecycle = "Recycle";
  inline static const std::string SoundSmash = "Smash";
  inline static const std::string SoundUpgrade = "Upgrade";
  inline static const std::string SoundGlassbreak = "Glassbreak";
  inline static const std::string SoundGetItem = "GetItem";

  // ---- UI object names ----
  // Nothing in the game reads these.
  inline static const std::string UISettingBtn = "SettingBtn";
  inline static const std::string UISound = "Sound";
  inline static const std::string UIVibrator = "Vibrator";
  inline static const std::string UIProcess = "Process";

  // ---- Animation state names ----
  inline static const std::string Ani_Run = "Run";
  // Nothing in the game reads this.
  inline static const std::string Ani_Idle = "Idle";

  // ---- Tip texts ----
  // Nothing in the game reads these.
  inline static const std::string TipsTimeOut = "Time's up!";
  inline static const std::string TipsOutOfMoves = "Out of moves!";
  inline static const std::string TipsMoves = "Moves";

  // ---- Level numbers and amounts ----
  // Nothing in the game reads these.
  static constexpr int AddParkingBtnFirstLevel = 3;
  static constexpr int UnlockNewClothesLevel = 5;
  static constexpr int UnlockChest = 10;

  // ---- Packed-asset paths ----
  inline static const std::string ABP_PlayerData = "_data/playerdata.asset";
  inline static const std::string ABR_PlayerData = "PlayerData";
  inline static const std::string ABP_LevelPre = "_prefabs/level/level";
  inline static const std::string ABP_LevelSuf = ".prefab";
  inline static const std::string ABR_Level = "Level";
  // Nothing in the game reads these.
  inline static const std::string ABP_GlobalData = "_data/globaldata.asset";
  inline static const std::string ABR_GlobalData = "GlobalData";

  // ---- UI texts ----
  // The two trios below are read by index (FuncBtnDescribe, GuideText): keep each in its order.
  inline static const std::string Text_FuncBtnCountUsed = "道具次数用光！";
  inline static const std::string Text_FuncBtn_SlotDescribe = "获得增加槽位道具！";
  inline static const std::string Text_FuncBtn_PliersDescribe = "获得钳子道具！";
  inline static const std::string Text_FuncBtn_ClearSlotDescribe = "获得清空槽位道具！";
  inline static const std::string Text_Guide1 = "Tap the end of the rubber band!";
  inline static const std::string Text_Guide2 = "Collect the same color rubber band to the bottle!";
  inline static const std::string Text_Guide3 =
      "One bottle holds three rubber band of the same color!";
  inline static const std::string Text_Progress = "";
  // Nothing in the game reads these.
  inline static const std::string Text_PliersHintText = "请点击要剪断的橡皮筋！";
  inline static const std::string Text_ShareCompleted = "分享成功！";
  inline static const std::string Text_ShareFailed = "分享失败！";

  // ---- Rewarded-video placement names ----
  inline static const std::string pmDailyBonusPanel = LevelMode + "mainpanel_dailybonus";
  inline static const std::string pmSpinWheel_MainPanel = LevelMode + "spinwheel_mainpanel";
  inline static const std::string pmLeaderboardGetReward = LevelMode + "leaderboardpanel_getreward";
  inline static const std::string pmCurrencyMultiplier = LevelMode + "currency_multiplier";
  inline static const std::string pmBoxUnlock = LevelMode + "box_unlock";
  inline static const std::string pmRevive = LevelMode + "revive";
  inline static const std::string pmFailBooster = LevelMode + "boost";
  inline static const std::string pmBooster = LevelMode + "booster";
  // Nothing in the game reads these.
  inline static const std::string pmStoreRenovation = LevelMode + "store_renovation";
  inline static const std::string pmStoreChooseStyle = LevelMode + "store_choosestyle";
  inline static const std::string pmStoreVIPCustomer = LevelMode + "store_vipcustomer";
  inline static const std::string pmUnLockDailyChallenge = LevelMode + "unlock_dailychallenge";
  inline static const std::string pmLevelObjUpgrade = LevelMode + "levelobj_upgrade";
  inline static const std::string pmCurrencyLongtime = LevelMode + "currency_longtime";
  inline static const std::string pmCurrency = LevelMode + "currency";
  inline static const std::string pmStats = LevelMode + "stats";
  inline static const std::string pmLevelReward = LevelMode + "level_reward";
  inline static const std::string pmShopUnlock = LevelMode + "shop_unlock";
  inline static const std::string pmGacha = LevelMode + "gacha";
  inline static const std::string pmSkip = LevelMode + "skip";
  inline static const std::string pmPowerUp = LevelMode + "powerup";
  inline static const std::string pmPremiumLevel = LevelMode + "premium_level";
  inline static const std::string pmdailyReward = LevelMode + "daily_reward";
  inline static const std::string pmEnergy = LevelMode + "energy";
  inline static const std::string pmHint = LevelMode + "hint";
  inline static const std::string pmMeta = LevelMode + "meta";
  inline static const std::string pmRetry = LevelMode + "retry";
  inline static const std::string pmPremium_choice = LevelMode + "premium_choice";
  inline static const std::string pmBoosterBomb = LevelMode + "booster_bomb";
  inline static const std::string pmBoosterMagnetic = LevelMode + "booster_magnetic";
  inline static const std::string pmBoosterRefresh = LevelMode + "booster_refresh";
  inline static const std::string pmBoosterUndo = LevelMode + "booster_undo";
  inline static const std::string pmDailChallengeRetry = LevelMode + "dailychallenge_retry";
  inline static const std::string pmDCAddCup = LevelMode + "dc_addcup";
  inline static const std::string pmGetClothes = LevelMode + "get_clothes";

  // ---- Share query ----
  // Nothing in the game reads this.
  inline static const std::string WX_ShareKey = "shareKey";

  // The booster descriptions in booster-type order: 0 Slot, 1 Pliers, 2 ClearSlot.
  static const std::string& FuncBtnDescribe(int index);
  // The text guides in order: 0 Text_Guide1, 1 Text_Guide2, 2 Text_Guide3.
  static const std::string& GuideText(int index);
};
