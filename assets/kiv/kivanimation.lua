-- Helpers for the animation scripts of animated images. The script runs as a coroutine that the
-- sprite resumes at every draw with the milliseconds since its last draw; these helpers turn that
-- into frame delays.

gAnimFrameDelay = 100
gAnimTimeBank = 0

-- The time each following frame stays on screen.
function delay(ms)
  if type(ms) == "number" and ms >= 0 then
    gAnimFrameDelay = ms
  end
end

-- Waits at least one draw, and until `ms` milliseconds have passed; time left over counts towards
-- the next wait (never more than one wait's worth, so a long pause does not make frames race).
function wait(ms)
  repeat
    local elapsed = coroutine.yield()
    if type(elapsed) == "number" and elapsed > 0 then
      gAnimTimeBank = gAnimTimeBank + elapsed
    end
  until gAnimTimeBank >= ms
  gAnimTimeBank = gAnimTimeBank - ms
  if gAnimTimeBank > ms then
    gAnimTimeBank = ms
  end
end

-- Shows one frame (numbers from 1) for the current delay.
function frame(n)
  setCurrentFrame(n)
  wait(gAnimFrameDelay)
end

-- Shows the listed frames in order, each for the current delay.
function frames(list)
  local count = table.getn(list)
  if count == 0 then
    wait(gAnimFrameDelay)
    return
  end
  for i = 1, count do
    setCurrentFrame(list[i])
    wait(gAnimFrameDelay)
  end
end

-- Shows the frames from `first` to `last` in order.
function frameRange(first, last)
  for n = first, last do
    setCurrentFrame(n)
    wait(gAnimFrameDelay)
  end
end
