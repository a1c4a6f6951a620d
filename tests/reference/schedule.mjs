// Prints, for every review history of the table given, the memory state and the due day the
// reference scheduler gives after each review: {"name": [[stability, difficulty, dueDay], ...]}.
// A review is [day, right]; reviews of one day come hours apart, at noon UTC onwards.
import { readFileSync } from 'node:fs';
import { createEmptyCard, fsrs, generatorParameters, Rating } from 'ts-fsrs';

const dayMs = 24 * 60 * 60 * 1000;
const start = Date.UTC(2026, 0, 1, 12);
const table = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const results = {};
for (const history of table.histories) {
    const scheduler = fsrs(generatorParameters({
        request_retention: history.retention,
        maximum_interval: 36500,
        enable_fuzz: false,
        enable_short_term: true,
        learning_steps: [],
        relearning_steps: [],
    }));
    let card = createEmptyCard(new Date(start));
    let previousDay = null;
    let hour = 0;
    const steps = [];
    for (const [day, right] of history.reviews) {
        hour = day === previousDay ? hour + 1 : 0;
        previousDay = day;
        const now = new Date(start + day * dayMs + hour * 60 * 60 * 1000);
        card = scheduler.next(card, now, right ? Rating.Good : Rating.Again).card;
        steps.push([card.stability, card.difficulty, Math.floor((card.due.getTime() - start) / dayMs)]);
    }
    results[history.name] = steps;
}
process.stdout.write(JSON.stringify(results, null, 1) + '\n');
