s = [[a [[b
]] c]] --[[ comment [[ nested ]] ]] t = [==[ ]] ]=] ]==] --[=[ x ]=]
