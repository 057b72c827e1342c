#pragma once
// Base of the models an architecture holds (the game's state: coins, level counters, ...).
// Interfaces of models derive from it too; an architecture hands models out by interface.

namespace engine {

class IModel {
 public:
  virtual ~IModel() = default;
  IModel(const IModel&) = delete;
  IModel& operator=(const IModel&) = delete;

 protected:
  IModel() = default;
  // Runs once, when the holding architecture initialises its models: after its set-up has
  // registered all of them, so a model may look up the others here.
  virtual void Init() {}

 private:
  friend class IArchitecture;
};

}  // namespace engine
