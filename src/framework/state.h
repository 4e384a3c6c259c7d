#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace Vantor {

class Kesto_StateDelay;

// What a change request hands to the state it starts. The object is not owned.
class Kesto_StateUserData {
 public:
  Kesto_StateUserData() = default;
  explicit Kesto_StateUserData(double number) : m_fNumber(number) {}
  explicit Kesto_StateUserData(std::string text) : m_sText(std::move(text)) {}
  explicit Kesto_StateUserData(engine::Object* object) : m_pObject(object) {}
  Kesto_StateUserData(double number, std::string text, engine::Object* object)
      : m_fNumber(number), m_sText(std::move(text)), m_pObject(object) {}

  double SXAWRD_getLsardndUserNumber() const { return m_fNumber; }
  const std::string& SXAWRD_getLsardndUserString() const { return m_sText; }
  engine::Object* SXAWRD_getLsardndUserData() const { return m_pObject; }
  void SXAWRD_setLsardndStateUserData(const Kesto_StateUserData& other) { *this = other; }
  void SXAWRD_clearLsardnd() { *this = {}; }

 private:
  double m_fNumber = 0;
  std::string m_sText;
  engine::Object* m_pObject = nullptr;
};

// One frame of a delayed switch, in seconds: its length, the whole delay and what remains of it.
class Kesto_StateTime {
 public:
  Kesto_StateTime() = default;
  Kesto_StateTime(float interval, float delay, float remainder)
      : m_fInterval(interval), m_fDelayTime(delay), m_fRemainderTime(remainder) {}

  float SXAWRD_getLsardndInterval() const { return m_fInterval; }
  float SXAWRD_getLsardndDelayTime() const { return m_fDelayTime; }
  float SXAWRD_getLsardndRemainderTime() const { return m_fRemainderTime; }

 private:
  float m_fInterval = 0;
  float m_fDelayTime = 0;
  float m_fRemainderTime = 0;
};

// One named state with its callbacks, all optional. Owned by its Kesto_StateManager.
class Kesto_State {
 public:
  enum class RunState { NotStarted, Running, Ended };

  using Callback = std::function<void(Kesto_State* state)>;
  using FrameCallback = std::function<void(Kesto_State* state, float seconds)>;
  using DelayCallback = std::function<void(Kesto_State* from, Kesto_State* to, Kesto_StateTime time)>;
  using EventCallback = std::function<void(Kesto_State* state, std::string event, void* data)>;

  explicit Kesto_State(std::string name) : m_sName(std::move(name)) {}

  void SXAWRD_setLsardndStartState(Callback callback) { m_cOnStart = std::move(callback); }
  void SXAWRD_setLsardndUpState(FrameCallback callback) { m_cOnFrame = std::move(callback); }
  void SXAWRD_setLsardndEndState(Callback callback) { m_cOnEnd = std::move(callback); }
  // Called on each frame of a delayed switch away from this state.
  void SXAWRD_setLsardndDelayState(DelayCallback callback) { m_cOnDelay = std::move(callback); }
  void SXAWRD_setLsardndEventProcess(EventCallback callback) { m_cOnEvent = std::move(callback); }

  // The same with a member function of `target`.
  template <typename Target, typename Method>
  void SXAWRD_setLsardndStartState(Target* target, Method method) {
    m_cOnStart = bound(target, method);
  }
  template <typename Target, typename Method>
  void SXAWRD_setLsardndUpState(Target* target, Method method) {
    m_cOnFrame = bound(target, method);
  }
  template <typename Target, typename Method>
  void SXAWRD_setLsardndEndState(Target* target, Method method) {
    m_cOnEnd = bound(target, method);
  }
  template <typename Target, typename Method>
  void SXAWRD_setLsardndDelayState(Target* target, Method method) {
    m_cOnDelay = bound(target, method);
  }
  template <typename Target, typename Method>
  void SXAWRD_setLsardndEventProcess(Target* target, Method method) {
    m_cOnEvent = bound(target, method);
  }

  const std::string& SXAWRD_getLsardndStateName() const { return m_sName; }
  // Free for the owner's use.
  void SXAWRD_setLsardndHost(void* host) { m_pHost = host; }
  void* SXAWRD_getLsardndHost() const { return m_pHost; }
  // The state that this one replaced; null once this one has ended.
  void SXAWRD_setLsardndBeforState(Kesto_State* state) { m_pBeforState = state; }
  Kesto_State* SXAWRD_getLsardndBeforState() const { return m_pBeforState; }
  // The last state of another name before this one.
  void SXAWRD_setLsardndBeforDifState(Kesto_State* state) { m_pBeforDifState = state; }
  Kesto_State* SXAWRD_getLsardndBeforDifState() const { return m_pBeforDifState; }
  // A final state ignores every request.
  void SXAWRD_setLsardndIsFinalState(bool isFinal) { m_bIsFinal = isFinal; }
  bool SXAWRD_getLsardndIsFinalState() const { return m_bIsFinal; }
  // A single state (the default) ignores a request for itself; any other starts again.
  void SXAWRD_setLsardndIsSingleState(bool isSingle) { m_bIsSingle = isSingle; }
  bool SXAWRD_getLsardndIsSingleState() const { return m_bIsSingle; }
  void SXAWRD_setLsardndRunState(RunState runState) { m_eRunState = runState; }
  RunState SXAWRD_getLsardndRunState() const { return m_eRunState; }
  // What the request that started this state carried; emptied when the state ends.
  void SXAWRD_setLsardndUserDate(const Kesto_StateUserData& data) { m_cUserData = data; }
  const Kesto_StateUserData& SXAWRD_getLsardndUserDate() const { return m_cUserData; }

  // Run the callbacks.
  void SXAWRD_startLsardndState();
  void SXAWRD_upLsardndState(float seconds);
  void SXAWRD_endLsardndState();
  void SXAWRD_delayLsardndState(const Kesto_StateDelay* delay, float seconds);
  void SXAWRD_processLsardndEvent(const std::string& event, void* data);

  // The two halves of a switch, for the machine: they set the run state and run the callback.
  void enter(Kesto_State* replaced, const Kesto_StateUserData& data);
  void leave();

 private:
  template <typename Target, typename Method>
  static auto bound(Target* target, Method method) {
    return [target, method](auto... arguments) { (target->*method)(arguments...); };
  }

  std::string m_sName;
  Callback m_cOnStart;
  Callback m_cOnEnd;
  FrameCallback m_cOnFrame;
  DelayCallback m_cOnDelay;
  EventCallback m_cOnEvent;
  void* m_pHost = nullptr;
  Kesto_State* m_pBeforState = nullptr;
  Kesto_State* m_pBeforDifState = nullptr;
  bool m_bIsFinal = false;
  bool m_bIsSingle = true;
  RunState m_eRunState = RunState::NotStarted;
  Kesto_StateUserData m_cUserData;
};

// A switch between two states that waits for its delay to pass.
class Kesto_StateDelay {
 public:
  // Arms the switch; `from` is null at a machine's first start.
  void SXAWRD_setLsardndStateUserDate(Kesto_State* from, Kesto_State* to, float delay,
                                      const Kesto_StateUserData& data);
  bool SXAWRD_getLsardndIsNeedDelayTime() const { return m_fDelayTime > 0; }
  bool SXAWRD_getLsardndCanChangelState() const { return m_fNowTime >= m_fDelayTime; }
  void SXAWRD_upLsardndState(float seconds);
  // Ends the old state, starts the new one and disarms.
  void SXAWRD_changelLsardndState();
  void SXAWRD_clearLsardnd() { *this = {}; }

  float SXAWRD_getLsardndNowTime() const { return m_fNowTime; }
  float SXAWRD_getLsardndDelayTime() const { return m_fDelayTime; }
  Kesto_State* SXAWRD_getLsardndOldState() const { return m_pOldState; }
  Kesto_State* SXAWRD_getLsardndNewState() const { return m_pNewState; }
  const Kesto_StateUserData& SXAWRD_getLsardndUserDate() const { return m_cUserData; }

 private:
  float m_fNowTime = 0;
  float m_fDelayTime = 0;
  Kesto_State* m_pOldState = nullptr;
  Kesto_State* m_pNewState = nullptr;
  Kesto_StateUserData m_cUserData;
};

}  // namespace Vantor
