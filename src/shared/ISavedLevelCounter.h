#pragma once

namespace atelier {

// The saved count of levels played, as the run-wide values read it.
class ISavedLevelCounter {
  public:
    virtual ~ISavedLevelCounter() = default;
    virtual int SavedLevel() const = 0;
};

// A counter kept in memory, for runs without saved data.
class InMemoryLevelCounter : public ISavedLevelCounter {
  public:
    explicit InMemoryLevelCounter(int level = 1) : level(level) {}
    int SavedLevel() const override { return level; }
    int level;
};

}  // namespace atelier
