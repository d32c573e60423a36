-- Where guests, staff, markers and items go at the club's stations, relative to each station's
-- position (its picture's bottom middle unless imageOffset moves the picture). Written by
-- content/art/stations with the pictures; see content/art/stations/README.md.
StationAnchors = StationAnchors or {}
StationAnchors.ClubChair = {imageOffset = {-46, 0}, servicePoint = {-46, 2}, reachPoint = {0, 34}, markPoint = {-46, -132}, upgradeButtonPos = {-46, 26}}
StationAnchors.Queue = {offset = {-44, 0}}
StationAnchors.DaiquiriStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.CubaLibreStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.MargaritaStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.ClubCookingStation = {reachPoint = {0, 34}, markPoint = {-16, -150}, barX = 60, barY = -84, upgradeButtonPos = {0, 26}}
StationAnchors.ClubCombinationStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.DanceFloor = {reachPoint = {0, 24}, w = 400, h = 214, boundingCircles = {{-110, -110, 160, 190}, {0, -110, 190, 196}, {110, -110, 160, 190}}, queuePositions = {{-150, 0}, {-100, 0}, {-50, 0}, {50, 0}, {100, 0}, {150, 0}}, exitPositions = {{-230, -30}, {230, -30}, {-160, 30}, {160, 30}}, upgradeButtonPos = {0, -110}}
StationAnchors.Bar = {reachPoint = {0, 30}, markPoint = {0, -190}, eventArea = {-80, 16, 80, 76}}
StationAnchors.DanceArea = {reachPoint = {0, 30}, markPoint = {0, -190}, eventArea = {-80, 16, 80, 76}}
StationAnchors.GarbageCanStation = {reachPoint = {0, 30}, markPoint = {0, -104}}
