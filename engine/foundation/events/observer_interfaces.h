/*
 * Lets a subject and its observers call each other without knowing their concrete types.
 */
#pragma once

namespace VelmoEngine
{
class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void Refresh() = 0;
};

class ISubject
{
public:
    virtual ~ISubject() = default;
    virtual void Attach(IObserver* observer) = 0;
};
}  // namespace VelmoEngine
