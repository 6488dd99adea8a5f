#pragma once

#include "platform/ui/pointer_event_data.h"

namespace Platform
{
// Interfaces that interface components implement to hear the pointer. An event goes to the
// nearest enabled component implementing it, on the hit object or above it, so a scroll view
// hears the drags that start on the rows inside it.

class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(SPointerEventData& data) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(SPointerEventData& data) = 0;
};

class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(SPointerEventData& data) = 0;
};

// Goes to the component that heard the pointer go down, wherever the pointer is let go.
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(SPointerEventData& data) = 0;
};

// A press and release on the same handler, unless a drag of another handler took the press over.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(SPointerEventData& data) = 0;
};

// The control the last primary press landed on is the selected one until a press lands elsewhere.
class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(SPointerEventData& data) = 0;
};

class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(SPointerEventData& data) = 0;
};

// At the press, to the component that would hear a drag.
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(SPointerEventData& data) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(SPointerEventData& data) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(SPointerEventData& data) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(SPointerEventData& data) = 0;
};
}  // namespace Platform
