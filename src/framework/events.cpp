#include "framework/events.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace Vantor {
namespace {

constexpr int kListenerPriority = 1;

}  // namespace

Kesto_EventListener* Kesto_EventListener::create(const std::string& name, Function function) {
  return engine::create<Kesto_EventListener>(name, std::move(function));
}

bool Kesto_EventListener::init(const std::string& name, Function function) {
  m_cFunction = std::move(function);
  return NamedListener::init(name, [this](engine::NamedEvent& event) {
    if (m_cFunction) m_cFunction(dynamic_cast<Kesto_Event*>(&event));
  });
}

bool Kesto_EventListener::checkAvailable() const { return NamedListener::checkAvailable() && m_cFunction; }

Kesto_EventListener* Kesto_EventListener::clone() const { return create(name(), m_cFunction); }

void EventSender::SXAWRD_sendLsardndEvent(Kesto_Event* event) {
  if (event) engine::stage().events().send(*event);
}

void EventSender::SXAWRD_sendLsardndEvent(const std::string& name) {
  SXAWRD_sendLsardndEvent(name, nullptr, {}, 0, false);
}

void EventSender::SXAWRD_sendLsardndEvent(const std::string& name, engine::Object* object) {
  SXAWRD_sendLsardndEvent(name, object, {}, 0, false);
}

void EventSender::SXAWRD_sendLsardndEvent(const std::string& name, double number) {
  SXAWRD_sendLsardndEvent(name, nullptr, {}, number, false);
}

void EventSender::SXAWRD_sendLsardndEvent(const std::string& name, const std::string& text) {
  SXAWRD_sendLsardndEvent(name, nullptr, text, 0, false);
}

void EventSender::SXAWRD_sendLsardndEvent(const std::string& name, const char* text) {
  SXAWRD_sendLsardndEvent(name, std::string(text));
}

void EventSender::SXAWRD_sendLsardndEvent(const std::string& name, bool flag) {
  SXAWRD_sendLsardndEvent(name, nullptr, {}, 0, flag);
}

void EventSender::SXAWRD_sendLsardndEvent(const std::string& name, engine::Object* object,
                                          const std::string& text, double number, bool flag) {
  Kesto_Event event(name);
  event.SXAWRD_setLsardndDataRef(object);
  event.SXAWRD_setLsardndDataString(text);
  event.SXAWRD_setLsardndDataNumber(number);
  event.SXAWRD_setLsardndDataBool(flag);
  SXAWRD_sendLsardndEvent(&event);
}

void Kesto_EventManager::SXAWRD_addLsardndEventDelegate(Kesto_EventDelegate* delegate) {
  m_setDelegates.insert(delegate);
}

void Kesto_EventManager::SXAWRD_removeLsardndEventDelegate(Kesto_EventDelegate* delegate) {
  m_setDelegates.erase(delegate);
}

Kesto_EventDelegate::Kesto_EventDelegate() {
  Kesto_EventManager::getInstance()->SXAWRD_addLsardndEventDelegate(this);
}

Kesto_EventDelegate::~Kesto_EventDelegate() {
  for (Kesto_EventListener* listener : m_cListeners) engine::stage().events().remove(listener);
  Kesto_EventManager::getInstance()->SXAWRD_removeLsardndEventDelegate(this);
}

void Kesto_EventDelegate::SXAWRD_addLsardndEventListener(Kesto_EventListener* listener) {
  if (!listener) return;
  engine::stage().events().add(listener, kListenerPriority);
  m_cListeners.push_back(listener);
}

void Kesto_EventDelegate::SXAWRD_addLsardndEventListener(const std::string& name,
                                                         Kesto_EventListener::Function function) {
  SXAWRD_addLsardndEventListener(Kesto_EventListener::create(name, std::move(function)));
}

void Kesto_EventDelegate::SXAWRD_removeLsardndEventListener(const std::string& name) {
  for (Kesto_EventListener* listener : std::vector(m_cListeners)) {
    if (listener->SXAWRD_getLsardndEventName() == name) SXAWRD_removeLsardndEventListener(listener);
  }
}

void Kesto_EventDelegate::SXAWRD_removeLsardndEventListener(Kesto_EventListener* listener) {
  if (!listener) return;
  engine::stage().events().remove(listener);
  m_cListeners.erase(std::remove(m_cListeners.begin(), m_cListeners.end(), listener), m_cListeners.end());
}

}  // namespace Vantor
