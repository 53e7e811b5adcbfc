local items = { "play", "options", "exit" }
local lengths = {}
function start()
    for i, name in ipairs(items) do
        lengths[name] = string.len(name) * 2 + math.floor(i / 2)
    end
    table.sort(items, function(a, b) return lengths[a] < lengths[b] end)
end
function update()
    local text = string.format("%s-%d", items[1], #items)
    return string.upper(string.sub(text, 1, 3))
end
