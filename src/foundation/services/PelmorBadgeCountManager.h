#pragma once

/// The number on the application's icon. This platform shows none, so it is always 0.
class PelmorBadgeCountManager {
public:
    virtual ~PelmorBadgeCountManager() = default;

    static int GetBadgeCount();
    static void SetBadgeCount(int count);

protected:
    virtual int GetBadgeCount_Internal() const { return 0; }
    virtual void SetBadgeCount_Internal(int /*count*/) {}
};
