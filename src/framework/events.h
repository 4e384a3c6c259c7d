#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/events.h"

namespace Vantor {

class Kesto_EventDelegate;

// A named event with its payload. The object is not owned: a listener that keeps it takes a handle.
class Kesto_Event : public engine::NamedEvent {
 public:
  using NamedEvent::NamedEvent;

  virtual void SXAWRD_setLsardndDataString(const std::string& text) { m_sText = text; }
  virtual const std::string& SXAWRD_getLsardndDataString() const { return m_sText; }
  virtual void SXAWRD_setLsardndDataNumber(double number) { m_fNumber = number; }
  virtual double SXAWRD_getLsardndDataNumber() const { return m_fNumber; }
  virtual void SXAWRD_setLsardndDataRef(engine::Object* object) { m_pObject = object; }
  virtual engine::Object* SXAWRD_getLsardndDataRef() const { return m_pObject; }
  virtual void SXAWRD_setLsardndDataBool(bool flag) { m_bFlag = flag; }
  virtual bool SXAWRD_getLsardndDataBool() const { return m_bFlag; }

 private:
  std::string m_sText;
  double m_fNumber = 0;
  engine::Object* m_pObject = nullptr;
  bool m_bFlag = false;
};

// Calls a function for every event of one name; with null for an event that is no Kesto_Event.
class Kesto_EventListener : public engine::NamedListener {
 public:
  using Function = std::function<void(Kesto_Event* event)>;

  static Kesto_EventListener* create(const std::string& name, Function function);
  bool init(const std::string& name, Function function);

  bool checkAvailable() const override;
  Kesto_EventListener* clone() const override;
  virtual const std::string& SXAWRD_getLsardndEventName() const { return name(); }

 private:
  Function m_cFunction;
};

// The ways to send an event. Every listener of the name has run when a send returns. Main thread only.
class EventSender {
 public:
  virtual ~EventSender() = default;

  virtual void SXAWRD_sendLsardndEvent(Kesto_Event* event);
  virtual void SXAWRD_sendLsardndEvent(const std::string& name);
  virtual void SXAWRD_sendLsardndEvent(const std::string& name, engine::Object* object);
  virtual void SXAWRD_sendLsardndEvent(const std::string& name, double number);
  virtual void SXAWRD_sendLsardndEvent(const std::string& name, const std::string& text);
  virtual void SXAWRD_sendLsardndEvent(const std::string& name, bool flag);
  virtual void SXAWRD_sendLsardndEvent(const std::string& name, engine::Object* object,
                                       const std::string& text, double number, bool flag);
  // Without this a literal would travel as the flag.
  void SXAWRD_sendLsardndEvent(const std::string& name, const char* text);
};

// The event bus, for senders that do not listen.
class Kesto_EventManager : public EventSender, public Kesto_Singleton<Kesto_EventManager> {
 public:
  virtual void SXAWRD_addLsardndEventDelegate(Kesto_EventDelegate* delegate);
  virtual void SXAWRD_removeLsardndEventDelegate(Kesto_EventDelegate* delegate);

 private:
  std::set<Kesto_EventDelegate*> m_setDelegates;
};

// A further base for a class that listens. Its listeners are tied to no node: they hear events while
// their owner is hidden or paused, and stop when it is destroyed.
class Kesto_EventDelegate : public EventSender {
 public:
  Kesto_EventDelegate();
  ~Kesto_EventDelegate() override;
  Kesto_EventDelegate(const Kesto_EventDelegate&) = delete;
  Kesto_EventDelegate& operator=(const Kesto_EventDelegate&) = delete;

  virtual void SXAWRD_addLsardndEventListener(Kesto_EventListener* listener);
  virtual void SXAWRD_addLsardndEventListener(const std::string& name,
                                              Kesto_EventListener::Function function);
  void SXAWRD_removeLsardndEventListener(const std::string& name);
  void SXAWRD_removeLsardndEventListener(Kesto_EventListener* listener);

 private:
  std::vector<engine::Ref<Kesto_EventListener>> m_cListeners;
};

}  // namespace Vantor
