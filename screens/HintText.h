#pragma once
// One floating toast: rises 150 units and fades out over 2 s, then is free for the next text.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class HintText : public engine::Component {
 public:
  // Taken from the toast's own object when not set, else from the first text below it.
  engine::Ref<engine::Text> m_Text;

  // True while the toast is free.
  bool Idel() const { return idel_; }
  void Show(const std::string& value);

  void Reflect(engine::FieldVisitor& v) override { engine::Visit(v, "m_Text", m_Text); }

 protected:
  void Awake() override;

 private:
  void FindText();
  bool idel_ = true;
};
