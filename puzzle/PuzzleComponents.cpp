/*
 * Hands the puzzle component types to the engine's component registry, from the level and its
 * button panels down to bands, slots, pedestals and bottles, through one function that fills
 * whichever registry the caller passes in.
 */
#include "puzzle/PuzzleComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "puzzle/AddPedestal.h"
#include "puzzle/BandSpec.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/DragBox.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/FuncBtn_AddSlot.h"
#include "puzzle/FuncBtn_ClearSlot.h"
#include "puzzle/FuncBtn_Pliers.h"
#include "puzzle/GuideHand.h"
#include "puzzle/LevelMessage.h"
#include "puzzle/Pedestal.h"
#include "puzzle/ReceiveLinkObj.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/ReceiveObjPos.h"
#include "puzzle/RemoveMgr.h"
#include "puzzle/RemoveRing.h"
#include "puzzle/Ring.h"
#include "puzzle/RingAni.h"
#include "puzzle/RingBehaviourLogic.h"
#include "puzzle/RingBoard.h"
#include "puzzle/RingLayer.h"
#include "puzzle/RingManager.h"
#include "puzzle/SecondLvFuncPanel.h"
#include "puzzle/Slot.h"
#include "puzzle/SlotMgr.h"

// Each type goes in as a template argument alone, with no name or factory beside it, so its header
// must be included above; apart from this unit's own header, the puzzle includes and the calls
// match one to one. A new component therefore needs both an include and a call.
void RegisterPuzzleComponents(engine::ComponentRegistry& registry) {
  registry.Register<LevelMessage>();
  registry.Register<FuncBtnPanel>();
  registry.Register<FuncBtn_AddSlot>();
  registry.Register<FuncBtn_ClearSlot>();
  registry.Register<FuncBtn_Pliers>();
  registry.Register<SecondLvFuncPanel>();
  registry.Register<GuideHand>();
  registry.Register<RingManager>();
  registry.Register<RingLayer>();
  registry.Register<Ring>();
  registry.Register<RemoveRing>();
  registry.Register<RingAni>();
  registry.Register<AddPedestal>();
  registry.Register<RingBoard>();
  registry.Register<RemoveMgr>();
  registry.Register<Pedestal>();
  registry.Register<DragBox>();
  registry.Register<SlotMgr>();
  registry.Register<Slot>();
  registry.Register<BufferMgr>();
  registry.Register<ReceiveLinkObjMgr>();
  registry.Register<ReceiveObjPos>();
  registry.Register<ReceiveLinkObj>();
  registry.Register<BandSpec>();
  registry.Register<RingBehaviourLogic>();
}
