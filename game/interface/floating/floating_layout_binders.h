/*
 * Declares one binding function for each floating item class and one for each manager class,
 * taking the object to fill by mutable reference and the layout's fields by const reference. The
 * types are only forward-declared, so including this header pulls in neither the item classes nor
 * the layout engine; code that creates or reads these objects needs their own headers.
 */
#pragma once

namespace VelmoEngine
{
class CLayoutFields;
}

namespace Pexora
{
class CUiFloatingHand;
class CUiFloatingHandManager;
class CUiFloatingHealth;
class CUiFloatingHealthManager;
class CUiFloatingNumber;
class CUiFloatingNumberManager;
class CUiFloatingTier;
class CUiFloatingTierManager;

// How layouts set the floating items and their managers ("data": the kinds' templates and sizes).
void BindFloatingHealth(CUiFloatingHealth& item, const VelmoEngine::CLayoutFields& fields);
void BindFloatingNumber(CUiFloatingNumber& item, const VelmoEngine::CLayoutFields& fields);
void BindFloatingTier(CUiFloatingTier& item, const VelmoEngine::CLayoutFields& fields);
void BindFloatingHand(CUiFloatingHand& item, const VelmoEngine::CLayoutFields& fields);
void BindFloatingHealthManager(CUiFloatingHealthManager& manager, const VelmoEngine::CLayoutFields& fields);
void BindFloatingNumberManager(CUiFloatingNumberManager& manager, const VelmoEngine::CLayoutFields& fields);
void BindFloatingTierManager(CUiFloatingTierManager& manager, const VelmoEngine::CLayoutFields& fields);
void BindFloatingHandManager(CUiFloatingHandManager& manager, const VelmoEngine::CLayoutFields& fields);
}  // namespace Pexora
