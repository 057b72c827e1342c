#pragma once
// Implemented by a component of a pooled object that must reset itself when the pool hands the
// object out again (it is called while the object is still inactive).
class IPoolInit {
 public:
  virtual ~IPoolInit() = default;
  virtual void InitToPool() = 0;
  // An inactive object that is still in use (hidden, not given back): the pool treats it as busy.
  virtual bool IsHeldOutOfPool() const { return false; }
};
