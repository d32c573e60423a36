-- Where guests, staff, markers and items go at the pool's stations, relative to each station's
-- position (its picture's bottom middle unless imageOffset moves the picture). Written by
-- content/art/stations with the pictures; see content/art/stations/README.md.
StationAnchors = StationAnchors or {}
StationAnchors.PoolSunChair = {imageOffset = {-92, 17}, servicePoint = {-84, 2}, reachPoint = {0, 34}, markPoint = {-76, -104}, upgradeButtonPos = {-84, 32}}
StationAnchors.Queue = {offset = {-44, 0}}
StationAnchors.PoolOrangeJuiceStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.PoolIceCreamStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.PoolSuntanStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.PoolCookingStation = {reachPoint = {0, 34}, markPoint = {-16, -150}, barX = 60, barY = -84, upgradeButtonPos = {0, 26}}
StationAnchors.PoolCombinationStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.Pool = {reachPoint = {0, 24}, w = 400, h = 212, boundingCircles = {{-118, -114, 150, 158}, {0, -114, 170, 158}, {118, -114, 150, 158}}, queuePositions = {{-150, 0}, {-100, 0}, {-50, 0}, {50, 0}, {100, 0}, {150, 0}}, exitPositions = {{-230, -40}, {230, -40}, {-180, 30}, {180, 30}}, upgradeButtonPos = {0, -110}}
StationAnchors.GarbageCanStation = {reachPoint = {0, 30}, markPoint = {0, -104}}
