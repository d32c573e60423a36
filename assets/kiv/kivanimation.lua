-- Helpers for the animation scripts of animated images. Every animation runs as a coroutine that
-- its sprite resumes at every draw with the milliseconds since its last draw; these helpers turn that
-- into frame delays. The sprites share one script host, so each animation keeps its own timing,
-- found by its coroutine.

local timings = setmetatable({}, { __mode = "k" })

-- The running animation's frame delay and the time it has banked.
local function Timing()
  local key = coroutine.running() or timings
  local timing = timings[key]
  if timing == nil then
    timing = { delay = 100, bank = 0 }
    timings[key] = timing
  end
  return timing
end

-- The time each following frame stays on screen.
function delay(ms)
  if type(ms) == "number" and ms >= 0 then
    Timing().delay = ms
  end
end

-- Waits with the given timing until `ms` milliseconds have passed.
local function WaitWith(timing, ms)
  repeat
    local elapsed = coroutine.yield()
    if type(elapsed) == "number" and elapsed > 0 then
      timing.bank = timing.bank + elapsed
    end
  until timing.bank >= ms
  timing.bank = timing.bank - ms
  if timing.bank > ms then
    timing.bank = ms
  end
end

-- Waits at least one draw, and until `ms` milliseconds have passed; time left over counts towards
-- the next wait (never more than one wait's worth, so a long pause does not make frames race).
function wait(ms)
  WaitWith(Timing(), ms)
end

-- Shows one frame (numbers from 1) for the current delay.
function frame(n)
  local timing = Timing()
  setCurrentFrame(n)
  WaitWith(timing, timing.delay)
end

-- Shows the listed frames in order, each for the current delay.
function frames(list)
  local timing = Timing()
  local count = table.getn(list)
  if count == 0 then
    WaitWith(timing, timing.delay)
    return
  end
  for i = 1, count do
    setCurrentFrame(list[i])
    WaitWith(timing, timing.delay)
  end
end

-- Shows the frames from `first` to `last` in order.
function frameRange(first, last)
  local timing = Timing()
  for n = first, last do
    setCurrentFrame(n)
    WaitWith(timing, timing.delay)
  end
end
